/*
 * Draws one skill with its price, level, icon and points, and marks it with a red dot when it can
 * be raised. Init hands over the shared skill object that all refreshes read. A click opens
 * CommonCarSkillPop with the same object, and a purchase there comes back as
 * USER_CAR_SKILL_CHANGE. A change of the skill currency redraws only what depends on it.
 */
#include "Game/UI/Car/ItemCarSkill.h"

#include "Core/Event/EventCenter.h"
#include "Data/Rows/Cars.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/ItemId.h"
#include "Game/Const/ResPath.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Car/CarSkillPrice.h"
#include "Game/UI/Car/ItemCarSkillPoint.h"
#include "Game/UI/Car/UserCarSkillUpgradeChecker.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"

namespace velmarsk {

void ItemCarSkill::OnBase() {
  _view->OnClickAction = {this, &ItemCarSkill::OnClick};
}

void ItemCarSkill::OnEnabled() {
  EventCenter& events = EventCenter::Instance();
  events.On<UserCarSkillPtr>(EventId::USER_CAR_SKILL_CHANGE, {this, &ItemCarSkill::OnSkillChange});
  events.On<int>(EventId::ITEM_CHANGE, {this, &ItemCarSkill::OnItemChange});
}

// Off names the same handlers as On in OnEnabled; the two lists must be kept in step.
void ItemCarSkill::OnDisabled() {
  EventCenter& events = EventCenter::Instance();
  events.Off<UserCarSkillPtr>(EventId::USER_CAR_SKILL_CHANGE, {this, &ItemCarSkill::OnSkillChange});
  events.Off<int>(EventId::ITEM_CHANGE, {this, &ItemCarSkill::OnItemChange});
}

void ItemCarSkill::Init(UserCarSkillPtr skill) {
  _userCarSkill = std::move(skill);
  RefreshUI();
}

// Row throws for a skill without a table row, so Init needs one that has it.
void ItemCarSkill::RefreshUI() const {
  RefreshPrice();
  _view->LevelNum->SetText(fmt::format("Lv.{}", _userCarSkill->Level()));
  UITools::SetIconSprite(_view->CarSkillImage, fmt::format("{}{}", ResPath::CarPath, _userCarSkill->Row().Img));
  RefreshPoint();
}

// The red dot is set together with the price, as both depend on the currency and the level.
void ItemCarSkill::RefreshPrice() const {
  ShowCarSkillPrice(*_userCarSkill, *_view->GroupCost, *_view->CostNum, *_view->GroupMax);
  RedDotManager::Instance().MarkRedDot(GetRedDotKey(), UserCarSkillUpgradeChecker::CanUpgrade(*_userCarSkill));
}

void ItemCarSkill::RefreshPoint() const {
  ItemCarSkillPoint::ShowLevel(_view->LevelPointList, _userCarSkill->Level(), _userCarSkill->Row().Maxlv);
}

// The view object's instance id gives each row a key of its own, so one row's mark does not
// overwrite another's.
std::string ItemCarSkill::GetRedDotKey() const {
  return fmt::format("ItemCarSkill{}", _view->Object().InstanceId());
}

void ItemCarSkill::OnClick() {
  UIManager::Instance().OpenUI(UIDataInfo::CommonCarSkillPop, {_userCarSkill});
}

void ItemCarSkill::OnSkillChange(const UserCarSkillPtr& skill) {
  // This compares pointers, not ids. UserCarManager::Load creates new skill objects, which a row
  // recognises only after another Init.
  if (skill == _userCarSkill) {
    RefreshUI();
  }
}

void ItemCarSkill::OnItemChange(int itemId) {
  // The event can arrive before Init has given the row a skill.
  if (itemId == ItemId::CarSkillCurrency && _userCarSkill) {
    RefreshPrice();
  }
}

}  // namespace velmarsk
