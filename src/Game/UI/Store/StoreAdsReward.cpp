/*
 * Gives out a list of rewards, one per watched ad, until all are taken or the rest is bought at
 * once. The number taken lives on the offered car's record and doubles as the index of the next
 * reward, so the cell keeps no count of its own. OnStart reads the list from the pack's Para1;
 * without a pack the list stays empty and both buttons do nothing.
 */
#include "Game/UI/Store/StoreAdsReward.h"

#include "Core/Event/EventCenter.h"
#include "Core/Plugins/AdManager.h"
#include "Core/Text/TextPlus.h"
#include "Game/Const/AdTypeId.h"
#include "Game/Pay/UserExchangeManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Car/Data/UserCarManager.h"
#include "Game/UI/Item/ItemPropSimple.h"
#include "Game/UI/Store/StoreMain.h"
#include "Game/User/RewardTool.h"

namespace velmarsk {

int StoreAdsReward::AlreadyAdCount() {
  const std::shared_ptr<UserCar> car = UserCarManager::Instance().FindCar(UserExchangeManager::kOfferedCar);
  // Without the car's record the count reads as 0, and SetAlreadyAdCount writes nothing.
  return car ? car->CurAdCount : 0;
}

void StoreAdsReward::SetAlreadyAdCount(int count) {
  if (const std::shared_ptr<UserCar> car = UserCarManager::Instance().FindCar(UserExchangeManager::kOfferedCar)) {
    car->CurAdCount = count;
    UserCar::Save();
  }
}

void StoreAdsReward::OnBase() {
  _view->OnAdButtonAction = {this, &StoreAdsReward::OnAdButton};
  _view->OnBuyButtonAction = {this, &StoreAdsReward::OnBuyButton};
}

void StoreAdsReward::OnStart() {
  const UserExchange* pack = UserExchangeManager::Instance().TryGetExchangeInfo(ExchangeId);
  if (!pack) {
    return;
  }
  _rewardList = GameTool::ConvertStringTo1DArray1(pack->Para1);
  // IsHide compares the count with the list's size, so the list has to be read first; an empty one
  // counts as all taken.
  if (IsHide()) {
    Hide();
    return;
  }
  RefreshRewardContent();
  RefreshAdNum();
  RefreshPrice();
}

bool StoreAdsReward::IsHide() const {
  return AlreadyAdCount() >= std::ssize(_rewardList) || !UserExchangeManager::Instance().CanBuyExchange(ExchangeId);
}

void StoreAdsReward::RefreshRewardContent() {
  // With three rewards and a count of 2, index 2 is the last; at 3 there is nothing left to show.
  if (const int taken = AlreadyAdCount(); taken < std::ssize(_rewardList)) {
    ItemPropSimple::FillItemPropSimple(_view->RewardItems, _rewardList[taken]);
  }
}

void StoreAdsReward::RefreshAdNum() const {
  _view->AdTimesText->SetTextArguments(AlreadyAdCount(), _rewardList.size());
}

// The app store may name its prices only after the page was first shown.
void StoreAdsReward::OnEnabled() {
  RefreshPrice();
}

void StoreAdsReward::RefreshPrice() const {
  if (const std::optional<std::string> price = StoreMain::PriceOfExchange(ExchangeId)) {
    _view->PriceText->SetText(*price);
  }
}

void StoreAdsReward::OnAdButton() {
  const int taken = AlreadyAdCount();
  if (taken >= std::ssize(_rewardList)) {
    return;
  }
  // The reward is the player's once the ad has been watched, even if the page is gone by then.
  const int rewardId = _rewardList[taken];
  // The callback pays and counts with these copies and static methods, so that part needs nothing
  // from the cell.
  const int total = static_cast<int>(_rewardList.size());
  AdManager::Instance().ShowRewardedAd(
      AdTypeId::StoreCar, {kForever, [rewardId, taken, total, redraw = Action{this, &StoreAdsReward::AfterAd}] {
                             RewardTool::Reward(rewardId, kShowReward);
                             SetAlreadyAdCount(taken + 1);
                             // With a total of 3, the ad watched at a count of 2 raises the event.
                             if (taken + 1 >= total) {
                               EventCenter::Instance().Emit(EventId::UNLOCAK_CAR);
                             }
                             // This comes last because AfterAd goes by the new count, either
                             // showing the next reward or hiding the cell.
                             redraw();
                           }});
}

void StoreAdsReward::AfterAd() {
  if (IsHide()) {
    Hide();
    return;
  }
  RefreshRewardContent();
  RefreshAdNum();
}

void StoreAdsReward::OnBuyButton() {
  if (AlreadyAdCount() >= std::ssize(_rewardList)) {
    return;
  }
  // The exchange manager grants the rest, counts them taken and raises UNLOCAK_CAR.
  UserExchangeManager::Instance().BuyExchange(ExchangeId, {this, &StoreAdsReward::Hide});
}

void StoreAdsReward::Hide() const {
  _view->Object().SetActive(false);
}

}  // namespace velmarsk
