/*
 * Handles the merge screen's clicks that need no merge logic: they open or close the filter tab,
 * or show a tip.
 */
#include "Game/UI/Equip/EquipSynthesisBase.h"

#include "Game/Const/KeyId.h"
#include "Game/Tools/UITools.h"

namespace velmarsk {

void EquipSynthesisBase::OnShowFilterClick() {
  _tab->SetActive(true);
}

void EquipSynthesisBase::OnHideFilterClick() {
  _tab->SetActive(false);
}

void EquipSynthesisBase::OnOneTouchGrayClick() {
  UITools::ShowWarningTip(KeyId::error_tips_equip_merge);
}

}  // namespace velmarsk
