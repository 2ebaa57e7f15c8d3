/*
 * Shows one skill and sells its next level. Init keeps the shared skill object, and the refresh
 * methods read from it. A purchase takes the currency, raises and stores the level, redraws the
 * window and then announces the change to others, such as the skill rows.
 */
#include "Game/UI/Car/CommonCarSkillPop.h"

#include "Core/Event/EventCenter.h"
#include "Core/Text/TextPlus.h"
#include "Data/Rows/Cars.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/ItemId.h"
#include "Game/Const/ResPath.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Car/CarSkillPrice.h"
#include "Game/UI/Car/ItemCarSkillPoint.h"
#include "Game/UI/Car/UserCarSkillUpgradeChecker.h"
#include "Game/User/UserItemManager.h"

namespace velmarsk {

void CommonCarSkillPop::OnBase() {
  _view->OnLeveUpAction = {this, &CommonCarSkillPop::OnLevelUp};
  _view->OnCloseAction = {this, &CommonCarSkillPop::OnClose};
}

void CommonCarSkillPop::OnEnabled() {
  EventCenter::Instance().On<int>(EventId::ITEM_CHANGE, {this, &CommonCarSkillPop::OnItemChange});
}

void CommonCarSkillPop::OnDisabled() {
  EventCenter::Instance().Off<int>(EventId::ITEM_CHANGE, {this, &CommonCarSkillPop::OnItemChange});
}

void CommonCarSkillPop::Init(UserCarSkillPtr skill) {
  _userCarSkill = std::move(skill);
  RefreshUI();
}

// The skill needs a table row, because Row throws without one.
void CommonCarSkillPop::RefreshUI() const {
  const cfg::CarSkill& row = _userCarSkill->Row();
  _view->TitleText->SetText(row.Name);
  _view->DescText->SetText(row.Desc);
  UITools::SetIconSprite(_view->SkillImage, fmt::format("{}{}", ResPath::CarPath, row.Img));
  RefreshPrice();
  ItemCarSkillPoint::ShowLevel(_view->PointList, _userCarSkill->Level(), row.Maxlv);
}

void CommonCarSkillPop::RefreshPrice() const {
  ShowCarSkillPrice(*_userCarSkill, *_view->GroupCost, *_view->CostNum, *_view->GroupMax);
}

void CommonCarSkillPop::OnLevelUp() {
  if (!UserCarSkillUpgradeChecker::CanUpgrade(*_userCarSkill)) {
    return;
  }
  UserItemManager& items = UserItemManager::Instance();
  // The price is read before the level rises, as NextPrice goes by the current level: at level 2
  // it reads entry 2, and after SetLevel it would read entry 3.
  items.SetCarSkillCurrency(items.CarSkillCurrency() - *_userCarSkill->NextPrice());
  _userCarSkill->SetLevel(_userCarSkill->Level() + 1);
  UserCarSkill::Save();
  RefreshUI();
  // The event carries the same pointer that the window was opened with, and ItemCarSkill compares
  // pointers to find its row.
  EventCenter::Instance().Emit<UserCarSkillPtr>(EventId::USER_CAR_SKILL_CHANGE, _userCarSkill);
}

void CommonCarSkillPop::OnClose() {
  UIManager::Instance().CloseUI(UIDataInfo::CommonCarSkillPop);
}

void CommonCarSkillPop::OnItemChange(int itemId) {
  // The window listens from OnEnabled on, but has no skill until Init.
  if (itemId == ItemId::CarSkillCurrency && _userCarSkill) {
    RefreshPrice();
  }
}

}  // namespace velmarsk
