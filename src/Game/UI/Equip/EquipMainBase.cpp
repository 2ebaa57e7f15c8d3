/*
 * Opens the merge screen when the equipment tab's merge button is tapped.
 */
#include "Game/UI/Equip/EquipMainBase.h"

#include "Game/Common/UIManager.h"

namespace velmarsk {

void EquipMainBase::OnCompoundEquipClick() {
  UIManager::Instance().OpenUI(UIDataInfo::EquipSynthesis);
}

}  // namespace velmarsk
