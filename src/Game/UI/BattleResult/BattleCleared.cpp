/*
 * Turns the result window's buttons into ways out of the battle. The view hands over the places
 * and the entries of the rewards through two callbacks, and DoFly pairs them by index. Both ways
 * home keep one order: copy the payout, start the flights, close the window, pay, then change the
 * scene.
 */
#include "Game/UI/BattleResult/BattleCleared.h"

#include "Core/Plugins/AdManager.h"
#include "Game/Common/FlyEffectManager.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/AdTypeId.h"
#include "Game/Scene/GameSceneManager.h"
#include "Game/UI/BattleResult/BattleSettlement.h"
#include "Game/UI/BattleResult/BattleWindows.h"

namespace velmarsk {

void BattleCleared::OnBase() {
  _view->OnConfirmClick = {this, &BattleCleared::Confirm};
  _view->OnCountClick = {this, &BattleCleared::ShowData};
  _view->OnPigClick = {this, &BattleCleared::ShowFund};
  _view->OnButtonDoubleAdClick = {this, &BattleCleared::OnButtonDoubleAdClick};
  // The view calls these two from InitRewards, so they must be bound before it fills the rewards.
  _view->RewardPosCallBack = {this, &BattleCleared::OnRewardPosCallBack};
  _view->RewardDataCallBack = {this, &BattleCleared::OnRewardDataCallBack};
}

void BattleCleared::Confirm() {
  const Action payout = _view->OnBackHomeAction;  // The view goes with the window.
  DoFly();
  UIManager::Instance().CloseUI(UIDataInfo::BattleCleared);
  payout();
  GoHome();
}

void BattleCleared::ShowData() {
  UIManager::Instance().OpenUI(UIDataInfo::BattleCountPop);
}

void BattleCleared::OnButtonDoubleAdClick() {
  // The window ends with its battle, and so does the offer: an ad that ends after that pays nothing.
  AdManager::Instance().ShowRewardedAd(AdTypeId::BattleRewardDouble, {this, &BattleCleared::RequestDoubleReward});
}

void BattleCleared::RequestDoubleReward() {
  if (!BattleSettlement::Instance().HasPending()) {  // The way home has been paid already.
    return;
  }
  const Action payout = _view->OnBackHomeDoubleAction;
  DoFly();
  UIManager::Instance().CloseUI(UIDataInfo::BattleCleared);
  payout();
  GoHome();
}

void BattleCleared::DoFly() {
  // The lists arrive by separate calls; the smaller size keeps the index inside both. Three places
  // and two entries make two flights.
  const size_t count = std::min(_itemPosList.size(), _itemDataList.size());
  for (size_t i = 0; i < count; ++i) {
    const ItemPropData& entry = _itemDataList[i];
    const FlyType type = FlyTypeOfReward(entry.id);
    // Only a flight of type Item carries the entry's id; the other types go with 0.
    const int itemId = type == FlyType::Item ? entry.id : 0;
    Guard("result reward flight",
          [&] { FlyEffectManager::Instance().ShowFly(Vec2(_itemPosList[i]), {}, type, itemId, entry.count); });
  }
}

void BattleCleared::GoHome() {
  BattleWindows::CloseAll();
  GameSceneManager::Instance().SetState(SceneName::Home);
}

}  // namespace velmarsk
