/*
 * Fills one battle skill row and follows level-ups while it is enabled. The view's Init stores the
 * id and unlock level before it calls the action bound here, so Init can read both from the view.
 */
#include "Game/UI/Skill/PlayerSkillItem.h"

#include "Core/Event/EventCenter.h"
#include "Core/Text/TextPlus.h"
#include "Engine/UI/Text.h"
#include "Game/Table/TableManager.h"

namespace velmarsk {

void PlayerSkillItem::OnBase() {
  _view->InitAction = {this, &PlayerSkillItem::Init};
}

void PlayerSkillItem::OnEnabled() {
  EventCenter::Instance().On<int>(EventId::PLAYER_SKILL_LEVEL_UP, {this, &PlayerSkillItem::OnLevelUp});
}

void PlayerSkillItem::OnDisabled() {
  EventCenter::Instance().Off<int>(EventId::PLAYER_SKILL_LEVEL_UP, {this, &PlayerSkillItem::OnLevelUp});
}

void PlayerSkillItem::Init(int level) const {
  _view->UnlockLevelText->SetText(fmt::format("Lv.{}", _view->UnlockLevel));
  _view->SkillDesc->SetText(Tables().TbBattleSkillNew[_view->Id].Desc);
  _view->MaskLock->SetActive(level < _view->UnlockLevel);
}

void PlayerSkillItem::OnLevelUp(int level) const {
  // With an unlock level of 5, level 4 keeps the mask and level 5 removes it.
  if (_view->MaskLock->IsActiveSelf() && level >= _view->UnlockLevel) {
    _view->MaskLock->SetActive(false);
  }
}

}  // namespace velmarsk
