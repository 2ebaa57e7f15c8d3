/*
 * Sells energy against two separate counts of purchases: one for diamonds, kept in device storage,
 * and one for ads, kept by UserManager. Init picks the table row named by the view and repaints
 * both offers. A diamond purchase is settled at once, while an ad purchase is settled in a
 * callback that may run after the window has gone. Both end in GrantEnergy.
 */
#include "Game/UI/Energy/EnergyBuy.h"

#include <climits>

#include "Core/Event/EventCenter.h"
#include "Core/Plugins/AdManager.h"
#include "Core/Storage/LocalStorage.h"
#include "Core/Text/TextPlus.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Common/FlyEffectManager.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/AdTypeId.h"
#include "Game/Const/ItemId.h"
#include "Game/Const/KeyId.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

constexpr std::string_view kRemainKey = "common_ui_remain";

/// `label` is where the icons start from. After an ad it may be gone.
void GrantEnergy(int amount, Ref<Text> label) {
  UserManager& user = UserManager::Instance();
  // The sum stops at the type's limit instead of wrapping round.
  user.UpdateEnergy(SaturatingAdd(user.Energy(), amount));
  if (label) {
    FlyEffectManager::Instance().ShowFly(label->Object(), {}, FlyType::Energy, ItemId::Energy, amount);
  }
  UITools::ShowWarningTip(KeyId::success_tips_buysuccess);
}

}  // namespace

void EnergyBuy::OnBase() {
  _view->OnInit = {this, &EnergyBuy::Init};
  _view->OnClickBuy = {this, &EnergyBuy::Buy};
  _view->OnAdTimesUseUp = {this, &EnergyBuy::OnAdTimesUseUp};
  // Must be read before Init, whose refresh uses it as an index into the prices; the lower bound
  // keeps that index from being negative.
  _buyTimes = LocalStorage::GetClamped(LocalStorageId::ENERGY_BUY_TIMES_1001, kPerDevice, 0, 0, INT_MAX);
  Init();
}

void EnergyBuy::OnEnabled() {
  // The event's number is taken as the new count of ad purchases. OnDisabled must name the same
  // event and method to undo this.
  EventCenter::Instance().On<int>(EventId::ENERGY_BUY_UPDATE, {this, &EnergyBuy::OnAdBuyTimesChange});
}

void EnergyBuy::OnDisabled() {
  EventCenter::Instance().Off<int>(EventId::ENERGY_BUY_UPDATE, {this, &EnergyBuy::OnAdBuyTimesChange});
}

void EnergyBuy::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::EnergyBuy);
}

void EnergyBuy::Init() {
  _energy = &Tables().TbEnergy[_view->Type];
  _prices = GameTool::ConvertStringTo1DArray1(_energy->Price);
  RefreshAd();
  RefreshDiamond();
}

void EnergyBuy::Buy(int kind) {
  if (kind == EnergyBuyBase::kDiamond) {
    BuyUseDiamond();
  } else if (kind == EnergyBuyBase::kAd) {
    BuyUseAd();
  }
}

void EnergyBuy::OnAdTimesUseUp() {
  UITools::ShowADWarningTip();
}

void EnergyBuy::SetBuyTimes(int times) {
  _buyTimes = times;
  LocalStorage::SetStorage(LocalStorageId::ENERGY_BUY_TIMES_1001, times, kPerDevice);
}

void EnergyBuy::BuyUseDiamond() {
  UserManager& user = UserManager::Instance();
  // The count is also the index of the next price: with three prices, counts 0, 1 and 2 can buy
  // and 3 cannot. The bound is tested first, so the price is not read past the end.
  if (_buyTimes >= std::ssize(_prices) || user.Diamond() < _prices[_buyTimes]) {
    return;
  }
  // The charge comes before the count moves on, since the count picks the price.
  user.SetDiamond(user.Diamond() - _prices[_buyTimes]);
  SetBuyTimes(_buyTimes + 1);
  GrantEnergy(_energy->BuyNum, _view->DiamondGetEnergy);
  RefreshDiamond();
}

void EnergyBuy::BuyUseAd() {
  // Captures copies of the amount and the label instead of the window, because the callback is
  // registered with kForever and does not end with the window.
  const auto onWatched = [amount = _energy->AdNum, label = _view->ADGetEnergy] {
    UserManager& user = UserManager::Instance();
    user.SetAdEnergyBuyTimes(user.AdEnergyBuyTimes() + 1);
    GrantEnergy(amount, label);
  };
  AdManager::Instance().ShowRewardedAd(AdTypeId::BuyEnergy, {kForever, onWatched});
}

void EnergyBuy::RefreshDiamond() {
  // Set before OnDiamondBuyTimesChange, which works out the purchases left from it.
  _view->DiamondMaxBuyTimes = static_cast<int>(_prices.size());
  _view->DiamondGetEnergy->SetText(fmt::format("x{}", _energy->BuyNum));
  // Once the prices run out the old cost text stays, but the panel is hidden.
  if (_buyTimes < _view->DiamondMaxBuyTimes) {
    _view->DiamondCost->SetText(fmt::format("x{}", _prices[_buyTimes]));
  }
  OnDiamondBuyTimesChange(_buyTimes);
}

void EnergyBuy::RefreshAd() {
  _view->ADMaxBuyTimes = _energy->AdMax;
  _view->ADGetEnergy->SetText(fmt::format("x{}", _energy->AdNum));
  OnAdBuyTimesChange(UserManager::Instance().AdEnergyBuyTimes());
}

void EnergyBuy::OnDiamondBuyTimesChange(int times) {
  const int left = _view->DiamondMaxBuyTimes - times;
  _view->DiamondPanel->SetActive(left > 0);
  _view->DiamondRemainTimes->SetText(kRemainKey, left);
}

void EnergyBuy::OnAdBuyTimesChange(int times) {
  // Stopping at 0 keeps exactly one of the two buttons visible: a limit of 3 with 4 purchases
  // gives 0, not -1, which would hide both.
  const int left = std::max(0, _view->ADMaxBuyTimes - times);
  _view->ADBuyBtn->Object().SetActive(left > 0);
  _view->ADBuyBtnClose->Object().SetActive(left == 0);
  _view->ADRemainTimes->SetText(kRemainKey, left);
}

}  // namespace velmarsk
