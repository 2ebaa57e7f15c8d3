/*
 * Shows one chest in the state given by its data and handles taps on it. Init switches on one
 * status node and keeps the reward id, which ShowReward later sends out with a position for the
 * preview. The ad path runs from AskForAd, which opens a popup, through the stored callback to
 * WatchAd, and ends in TaskController granting the gift.
 */
#include "Game/UI/Task/Chest.h"

#include "Core/Event/EventCenter.h"
#include "Core/Plugins/AdManager.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/Tips/CommonTipsType.h"

namespace velmarsk {
namespace {

using GameDefine::TaskState;

/// Point chests from this id on are weekly ones.
constexpr int kFirstWeeklyChestId = 6;

}  // namespace

void Chest::OnBase() {
  _view->InitAction = {this, &Chest::Init};
  _view->OnShowRewardClickAction = {this, &Chest::ShowReward};
  _view->_onGetAdRewardClick = {this, &Chest::AskForAd};
  _confirmCallback = {this, &Chest::WatchAd};
}

void Chest::Init(const ChestData& data) {
  _rewardId = data.RewardId;
  _view->SetTextPoint(data.Condition);
  // All four are switched off first, since Init may run again on the same chest and the old state
  // would otherwise stay lit beside the new one.
  _view->SetStatusNormalActive(false);
  _view->SetStatusClaimActive(false);
  _view->SetStatusClaimedActive(false);
  _view->SetStatusAdClaimActive(false);
  switch (data.State) {
    case TaskState::CLAIMED: {
      // A claimed chest still offers its second reward while the ad gift is available, and only
      // then looks finished.
      const bool isAdLeft = TaskController::IsCanGetFreeGift(AdType(), _view->ChestId);
      (isAdLeft ? _view->_statusAdClaim : _view->StatusClaimed)->SetActive(true);
      break;
    }
    case TaskState::UNCLAIMED:
      _view->SetStatusClaimActive(true);
      break;
    case TaskState::UNFINISH:
      _view->SetStatusNormalActive(true);
      break;
  }
}

// Daily and weekly chests share one ad type; the chest id passed beside it tells them apart.
int Chest::AdType() const {
  return _view->ChestType == ChestType::SIGN ? TaskController::kSignInAd : TaskController::kTaskChestAd;
}

void Chest::ShowReward() const {
  // Without a bubble point the chest's own position is used.
  const Vec3 point = _view->BubblePoint ? _view->BubblePoint->Position() : _view->Position();
  EventCenter::Instance().Emit<TaskMain::ChestShow>(EventId::CHEST_SHOW_REWARD,
                                                    {.RewardId = _rewardId, .WorldPos = point});
}

void Chest::AskForAd() {
  UIManager::Instance().OpenUI(UIDataInfo::CommonTipsPop,
                               {CommonTipsType::Ad, std::string("tips_ad_title_1"), std::string("tips_ad_desc_1"),
                                std::string("btn_cancel"), std::string(), Action(), _confirmCallback});
}

void Chest::WatchAd() const {
  std::string_view placement = "DoubleRewardSignChest";
  // The id decides only for chests that are not sign-in ones: 5 is still daily, 6 is weekly.
  if (_view->ChestType != ChestType::SIGN) {
    placement = _view->ChestId < kFirstWeeklyChestId ? "DoubleRewardDailyChest" : "DoubleRewardWeeklyChest";
  }
  // The second reward is the player's once the ad has run, whether or not the window is still there.
  AdManager::Instance().ShowRewardedAd(placement, {kForever, [type = AdType(), id = _view->ChestId] {
                                                     // Type and id were copied when the ad was requested,
                                                     // so nothing here reads the chest or its view.
                                                     TaskController::Instance().GetFreeGift(type, id);
                                                   }});
}

}  // namespace velmarsk
