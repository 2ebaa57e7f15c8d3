#include "Game/UI/Store/Chest.h"

#include <algorithm>

#include "Core/Event/EventCenter.h"
#include "Core/Plugins/AdManager.h"
#include "Core/Timer/TimerManager.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/AdTypeId.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Store/StoreDataController.h"
#include "Game/User/UserManager.h"

namespace velmarsk::UI::Store {
namespace {

constexpr int kTenKeys = 10;

const cfg::ShopChest& RowOf(ChestType type) {
  return Tables().TbShopChest[RowIdOf(type)];
}

/// The openings left in a cycle of `last` after `count`; a cycle just ended shows whole.
int LeftOf(int last, int count) {
  const int left = last - count;
  return left <= 0 ? last : left;
}

}  // namespace

void Chest::OnBase() {
  _view->OnClickADBtn = {this, &Chest::ClickAD};
  _view->OnClickOpenBtn = {this, &Chest::ClickOpen};
  BindKeyCount();
}

void Chest::BindKeyCount() {
  StoreDataController& store = StoreDataController::Instance();
  (_view->CanBuy ? store.OnSilverItemCountChange : store.OnGoldItemCountChange) += {_view, &ChestBase::SetKeyNum};
}

void Chest::OnEnabled() {
  _view->SetOnUpdate1000MS({this, &Chest::OnUpdate1000ms});
  EventCenter::Instance().On<ChestInfo>(EventId::CHEST_OPEN, {this, &Chest::OnOpen});
}

void Chest::OnDisabled() {
  EventCenter::Instance().Off<ChestInfo>(EventId::CHEST_OPEN, {this, &Chest::OnOpen});
}

void Chest::OnDestroyed() {
  StoreDataController& store = StoreDataController::Instance();
  (_view->CanBuy ? store.OnSilverItemCountChange : store.OnGoldItemCountChange) -= {_view, &ChestBase::SetKeyNum};
}

void Chest::SetFreeAt(int64_t freeAt) {
  _freeAt = freeAt;
  OnUpdate1000ms();
}

void Chest::OnUpdate1000ms() {
  const int64_t left = std::max<int64_t>(0, _freeAt - TimerManager::TimeNow());
  _view->RemainTime = left;
  // The countdown is over: the next free opening waits for no new set-up of the row.
  _view->SetFree(left == 0);
  if (left > 0) {
    _view->SetRemainTimeText(left);
  }
}

void Chest::ClickAD() {
  if (ChestGift::Instance().InFlight()) {
    return;
  }
  const bool gold = !_view->CanBuy;
  // A watched ad is owed its opening even when the store page has gone meanwhile; only the reward window is not.
  const auto watched = [this, cell = Lifetime(this), gold] {
    if (cell.IsAlive()) {
      SendRequestByAD(gold);
    } else {
      ChestGift::Instance().Open({.chest = gold ? ChestType::Advance : ChestType::Normal, .free = true}, nullptr, true);
    }
  };
  AdManager::Instance().ShowRewardedAd(gold ? AdTypeId::StoreChestAdvance : AdTypeId::StoreChestNormal,
                                       {kForever, watched});
}

void Chest::ClickOpen() {
  const StoreDataController& store = StoreDataController::Instance();
  if (_view->CanBuy) {
    const int price = AmountOf(RowOf(ChestType::Normal).Price);
    if (store.SilverItemCount() >= 1 || UserManager::Instance().Diamond() >= price) {
      store.SilverItemCount() == 0 ? SendRequestByDiamond(false) : SendRequestByItem(false);
      return;
    }
  } else if (store.GoldItemCount() >= 1) {
    SendRequestByItem(true);
    return;
  }
  UITools::ShowResWarning(nullptr, nullptr);
}

void Chest::SendRequestByItem(bool gold) {
  const int num = !gold && StoreDataController::Instance().SilverItemCount() >= kTenKeys ? kTenKeys : 1;
  Send({.chest = gold ? ChestType::Advance : ChestType::Normal, .num = num, .useItem = true});
}

void Chest::SendRequestByDiamond(bool gold) {
  Send({.chest = gold ? ChestType::Advance : ChestType::Normal});
}

void Chest::SendRequestByAD(bool gold) {
  Send({.chest = gold ? ChestType::Advance : ChestType::Normal, .free = true});
}

void Chest::Send(const ChestGiftRequest& request) {
  const auto reply = [this, request](const ChestGiftResult* result) { OnReply(request, result); };
  if (ChestGift::Instance().Open(request, {this, reply}, true) && request.free) {
    // Until the server refuses it, the free opening is spent.
    SetFreeAt(TimerManager::TimeNow() + GameTool::ParseInt(RowOf(request.chest).Free) + 1);
  }
}

void Chest::OnReply(const ChestGiftRequest& request, const ChestGiftResult* result) {
  if (request.free) {
    // From the server's time of the opening, or from the last one when it refused this.
    SetFreeAt(FreeAgainAt(request.chest));
  }
  if (!result) {
    return;
  }
  ShowLeft(result->guaranteeCount);
  OpenResultPanel(*result, request.chest, !request.free);
}

void Chest::ShowLeft(int guaranteeCount) {
  _view->UpdateGuaranteeCount(LeftOf(_view->MaxGuaranteeCount, guaranteeCount));
}

void Chest::OpenResultPanel(const ChestGiftResult& result, ChestType type, bool isPrice) {
  UIManager::Instance().OpenUI(UIDataInfo::MainUIStoreOpenChest, {_view->_skeletalSkin, result.rewards, type, isPrice});
}

void Chest::OnOpen(const ChestInfo& info) {
  if (info.ChestType == Type()) {
    ShowLeft(info.GuaranteeCount);
    // An ad opening whose reply came late, after its line was lost, has set the time of the next free one.
    SetFreeAt(FreeAgainAt(Type()));
  }
}

}  // namespace velmarsk::UI::Store
