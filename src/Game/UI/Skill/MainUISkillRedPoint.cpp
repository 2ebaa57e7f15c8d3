/*
 * Shows the controller's answer on the tab's dot, listening for changes only while enabled.
 */
#include "Game/UI/Skill/MainUISkillRedPoint.h"

#include "Core/Event/EventCenter.h"
#include "Game/UI/Skill/PlayerSkillController.h"

namespace velmarsk {

void MainUISkillRedPoint::OnEnabled() {
  EventCenter::Instance().On(EventId::PLAYER_SKILL_MAIN_UI_RED_POINT, {this, &MainUISkillRedPoint::Refresh});
  // Events sent while this was disabled went unheard, so the dot is brought up to date at once.
  Refresh();
}

void MainUISkillRedPoint::OnDisabled() {
  EventCenter::Instance().Off(EventId::PLAYER_SKILL_MAIN_UI_RED_POINT, {this, &MainUISkillRedPoint::Refresh});
}

void MainUISkillRedPoint::Refresh() const {
  _view->RedPoint->SetActive(PlayerSkillController::Instance().IsMainUISkillShowRedPoint());
}

}  // namespace velmarsk
