#include "Game/UI/Store/ChestGift.h"

#include <algorithm>

#include <fmt/format.h>

#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Core/Timer/TimerManager.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/ItemId.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Store/PurchaseWaiting.h"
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

bool StatusOk(const ISocketPack& pack) {
  return pack.s.value_or(0) == 0;
}

/// Ten openings at the price of `one` each, when `ten` sets none of its own.
std::string TenOf(const std::string& ten, const std::string& one) {
  if (!ten.empty()) {
    return ten;
  }
  const std::vector<int> parts = GameTool::ConvertStringTo1DArray1(one);
  return parts.size() < 2 ? one : fmt::format("{}|{}", parts[0], kTenPull * parts[1]);
}

/// What the request's openings cost in keys of its chest.
int KeysUsed(const ChestGiftRequest& request) {
  if (request.num == kTenPull) {
    return AmountOf(CostOfTen(request.chest));
  }
  return request.num * AmountOf(Tables().TbShopChest[RowIdOf(request.chest)].Cost);
}

/// What the request's openings cost in diamonds, when they are paid so.
int DiamondsOwed(const ChestGiftRequest& request) {
  if (request.free || request.useItem) {
    return 0;
  }
  if (request.num == kTenPull) {
    return AmountOf(PriceOfTen(request.chest));
  }
  return request.num * AmountOf(Tables().TbShopChest[RowIdOf(request.chest)].Price);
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

std::string PriceOfTen(ChestType chest) {
  const cfg::ShopChest& row = Tables().TbShopChest[RowIdOf(chest)];
  return TenOf(row.PriceTen, row.Price);
}

std::string CostOfTen(ChestType chest) {
  const cfg::ShopChest& row = Tables().TbShopChest[RowIdOf(chest)];
  return TenOf(row.CostTen, row.Cost);
}

int64_t FreeAgainAt(ChestType chest) {
  const ChestData* record = StoreDataController::Instance().ChestData.Find(RowIdOf(chest));
  return record ? record->lastFreeTime + GameTool::ParseInt(Tables().TbShopChest[RowIdOf(chest)].Free) + 1 : 0;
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
  const Sent sent{.request = request, .keys = KeyCountOf(request.chest), .serial = ++_serial};
  _inFlight = true;
  if (holdWindows) {
    _hold = PurchaseWaiting::Instance().Hold();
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
  // Once the line was lost the opening no longer waits, and a newer one may be on its way.
  const bool current = _inFlight && sent.serial == _serial;
  const std::optional<int> hold = current ? std::exchange(_hold, std::nullopt) : std::nullopt;
  if (current) {
    _inFlight = false;
  }
  std::optional<ChestGiftResult> result;
  if (StatusOk(pack)) {
    Guard("the chest's reply", [&] { result = Read(pack.Data()); });
    if (sent.request.free) {
      // The server has spent the free opening, whether or not its reply reads.
      StoreDataController::Instance().ChestData[RowIdOf(sent.request.chest)].lastFreeTime = TimerManager::TimeNow();
    }
  }
  if (result) {
    Settle(sent, *result);
  }
  if (!current) {
    if (result) {
      EventCenter::Instance().Emit<ChestInfo>(EventId::CHEST_OPEN, {.ChestType = sent.request.chest,
                                                                    .BigGuaranteeCount = result->guaranteeBigCount,
                                                                    .GuaranteeCount = result->guaranteeCount});
    }
    return;
  }
  const auto answer = [&] { onReply.CallGuarded("the chest's opening", result ? &*result : nullptr); };
  bool lastHold = false;
  if (hold) {
    lastHold = PurchaseWaiting::Instance().Release(*hold, answer);
  } else {
    answer();
  }
  // What waited goes behind the reward window, or now when there is none.
  if (lastHold && !UIManager::Instance().IsOpen(UIDataInfo::MainUIStoreOpenChest)) {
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
}

void ChestGift::OnLineLost() {
  // The request waits for the next login, whose reply still settles it; the player need not wait for that. The line's
  // close has ended the hold.
  _inFlight = false;
  _hold.reset();
}

}  // namespace velmarsk::UI::Store
