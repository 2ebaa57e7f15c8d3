#include "Game/UI/Store/ChestGift.h"

#include <algorithm>

#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Core/Timer/TimerManager.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/ItemId.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Store/StoreDataController.h"
#include "Game/User/UserManager.h"

namespace velmarsk::UI::Store {
namespace {

constexpr int kTenPull = 10;

const Json& Required(const Json& object, std::string_view name) {
  const Json& member = JsonTool::Member(object, name);
  return member.is_null() ? throw Error("the chest's reply has no {}", name) : member;
}

const Json& RequiredList(const Json& object, std::string_view name) {
  const Json& member = Required(object, name);
  return member.is_array() ? member : throw Error("the chest's {} is no list", name);
}

bool IsAccepted(const ISocketPack& pack) {
  return pack.s.value_or(0) == 0;
}

/// What the request's openings cost in keys of its chest.
int KeysUsed(const ChestGiftRequest& request) {
  const cfg::ShopChest& row = Tables().TbShopChest[RowIdOf(request.chest)];
  if (request.num == kTenPull && !row.CostTen.empty()) {
    return AmountOf(row.CostTen);
  }
  return request.num * AmountOf(row.Cost);
}

/// What the request's openings cost in diamonds, when they are paid so. Ten without a price of their own cost ten
/// times one.
int DiamondsOwed(const ChestGiftRequest& request) {
  if (request.free || request.useItem) {
    return 0;
  }
  const cfg::ShopChest& row = Tables().TbShopChest[RowIdOf(request.chest)];
  if (request.num == kTenPull && !row.PriceTen.empty()) {
    return AmountOf(row.PriceTen);
  }
  return request.num * AmountOf(row.Price);
}

}  // namespace

int KeyCountOf(ChestType chest) {
  const StoreDataController& store = StoreDataController::Instance();
  switch (chest) {
    case ChestType::Normal:
      return store.SilverItemCount();
    case ChestType::Advance:
      return store.GoldItemCount();
    case ChestType::Pro:
      return store.ChestLevelCount();
  }
  return 0;
}

void SetKeyCountOf(ChestType chest, int count) {
  StoreDataController& store = StoreDataController::Instance();
  switch (chest) {
    case ChestType::Normal:
      store.SetSilverItemCount(count);
      break;
    case ChestType::Advance:
      store.SetGoldItemCount(count);
      break;
    case ChestType::Pro:
      store.SetChestLevelCount(count);
      break;
  }
}

int AmountOf(std::string_view cost) {
  const std::vector<int> parts = GameTool::ConvertStringTo1DArray1(cost);
  return parts.size() < 2 ? 0 : parts[1];
}

ChestGift::ChestGift() {
  EventCenter::Instance().On(EventId::NET_CLOSED, {this, &ChestGift::OnLineLost});
}

ChestGift::~ChestGift() {
  EventCenter::Instance().Off(EventId::NET_CLOSED, {this, &ChestGift::OnLineLost});
}

Json ChestGift::Body(const ChestGiftRequest& request) {
  Json body = Json::object();
  body["specId"] = RowIdOf(request.chest);
  body["num"] = request.num;
  body["free"] = request.free ? 1 : 0;
  body["useItem"] = request.useItem ? 1 : 0;
  return body;
}

bool ChestGift::Open(const ChestGiftRequest& request, Reply onReply, bool holdWindows) {
  if (_inFlight) {
    return false;
  }
  NetManager& net = NetManager::Instance();
  if (!net.IsOpen()) {
    // Sent now, it would wait for the next login and open a chest long after the tap.
    UITools::ShowDataErrorTip();
    return false;
  }
  const Sent sent{
      .request = request, .keys = KeyCountOf(request.chest), .holdsWindows = holdWindows, .serial = ++_serial};
  _inFlight = true;
  _holdsWindows = holdWindows;
  if (holdWindows) {
    UIManager::Instance().Waiting = true;
  }
  const auto reply = [this, sent, onReply = std::move(onReply)](const ISocketPack& pack) {
    OnReply(sent, onReply, pack);
  };
  net.Send(RequestId::CHEST_GIFT, Body(request), {this, reply});
  return true;
}

ChestGiftResult ChestGift::Read(const Json& body) {
  const Json& reward = Required(body, "reward");
  const Json& shopChest = Required(body, "shopChest");
  if (!shopChest.is_object()) {
    throw Error("the chest's shopChest is no object");
  }
  ChestGiftResult result;
  for (const Json& equip : RequiredList(reward, "userEquips")) {
    result.rewards.push_back({JsonTool::Read<int>(Required(equip, "equipId")), 1});
  }
  for (const Json& item : RequiredList(reward, "items")) {
    result.rewards.push_back(
        {JsonTool::Read<int>(Required(item, "itemId")), JsonTool::Read<int>(Required(item, "itemCount"))});
  }
  if (result.rewards.empty()) {
    throw Error("the chest's reply draws nothing");
  }
  // A chest without a long cycle may leave its counter out.
  result.guaranteeCount = JsonTool::MemberOr<int>(shopChest, "guaranteeCount");
  result.guaranteeBigCount = JsonTool::MemberOr<int>(shopChest, "guaranteeBigCount");
  return result;
}

void ChestGift::OnReply(const Sent& sent, const Reply& onReply, const ISocketPack& pack) {
  const bool heldWindows = TakeWait(sent.serial);
  std::optional<ChestGiftResult> result;
  if (IsAccepted(pack)) {
    Guard("the chest's reply", [&] { result = Read(pack.Data()); });
  }
  if (result) {
    Settle(sent, *result);
  }
  onReply.CallGuarded("the chest's opening", result ? &*result : nullptr);
  // What waited goes behind the reward window, or now when there is none.
  if (heldWindows && !UIManager::Instance().IsOpen(UIDataInfo::MainUIStoreOpenChest)) {
    UIManager::Instance().EndWaiting();
  }
}

void ChestGift::Settle(const Sent& sent, const ChestGiftResult& result) const {
  UserManager& user = UserManager::Instance();
  int64_t diamonds = user.Diamond() - DiamondsOwed(sent.request);
  int64_t gold = user.GoldCoins();
  for (const ItemPropData& reward : result.rewards) {
    if (reward.id == ResourceType::Gold) {
      gold += reward.count;
    } else if (reward.id == ResourceType::Diamond) {
      diamonds += reward.count;
    }
  }
  if (diamonds != user.Diamond()) {
    user.UpdateDiamond(std::max<int64_t>(0, diamonds));
  }
  if (gold != user.GoldCoins()) {
    user.UpdateGoldCoins(std::max<int64_t>(0, gold));
  }
  if (sent.request.useItem) {
    // The item push may have set the count already; the keys go once either way.
    const int left = std::max(0, std::min(KeyCountOf(sent.request.chest), sent.keys - KeysUsed(sent.request)));
    SetKeyCountOf(sent.request.chest, left);
  }
  if (sent.request.free) {
    StoreDataController::Instance().ChestData[RowIdOf(sent.request.chest)].lastFreeTime = TimerManager::TimeNow();
  }
}

bool ChestGift::TakeWait(int serial) {
  if (serial != _serial || !_inFlight) {
    return false;
  }
  _inFlight = false;
  if (!std::exchange(_holdsWindows, false)) {
    return false;
  }
  UIManager::Instance().Waiting = false;
  return true;
}

void ChestGift::OnLineLost() {
  // The request waits for the next login, whose reply still settles it; the player need not wait for that.
  if (TakeWait(_serial)) {
    UIManager::Instance().EndWaiting();
  }
}

}  // namespace velmarsk::UI::Store
