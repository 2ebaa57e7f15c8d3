#include "Game/UI/Store/StoreDataController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Core/Json/JsonTool.h"
#include "Core/Load/LoadManager.h"
#include "Core/Net/NetManager.h"
#include "Engine/Render/Sprite.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk::UI::Store {
namespace {

using JsonTool::MemberOr;

// The store chests, whose Cost names their key first.
constexpr int kNormalChest = 1;
constexpr int kAdvancedChest = 2;
constexpr int kTopChest = 3;

/// The daily gift's reward, then how many are free and how many for an ad each day.
constexpr int kDailyGiftConfig = 502;

// The kinds of "advertisements" record that the store reads.
constexpr int kFreeGift = 1;
constexpr int kAdGift = 2;
constexpr int kFreeGold = 3;
constexpr int kAdGold = 4;

constexpr std::string_view kPackPictures = "Image/Store/";

const Json& Required(const Json& object, std::string_view name) {
  const Json& member = JsonTool::Member(object, name);
  return member.is_null() ? throw Error("the store's data has no {}", name) : member;
}

const Json& RequiredList(const Json& object, std::string_view name) {
  const Json& member = Required(object, name);
  return member.is_array() ? member : throw Error("the store's {} is no list", name);
}

int KeyOf(int chest) {
  return GameTool::ParseInt(GameTool::ConvertStringTo1DArray1WithString(Tables().TbShopChest[chest].Cost).front());
}

/// Within single precision, as the server writes a decimal.
bool IsDoubleValue(float multiple) {
  constexpr float kDouble = 2;
  const float tolerance =
      std::max(1e-6f * std::max(std::abs(multiple), kDouble), 8 * std::numeric_limits<float>::min());
  return std::abs(multiple - kDouble) < tolerance;
}

PayGiftPack ReadPack(const Json& pack) {
  PayGiftPack record = PayManager::ConvertServerDataToPayGiftPack(pack);
  record.Icon = fmt::format("{}{}", kPackPictures, MemberOr<std::string>(pack, "icon_small"));
  record.Bg = fmt::format("{}{}", kPackPictures, MemberOr<std::string>(pack, "icon_big"));
  return record;
}

ChapterGiftPtr ReadCard(const Json& pack, const PayGiftPack& record) {
  const AssetPtr<Sprite> picture = LoadManager::Instance().Load<Sprite>(record.Bg);
  auto card = std::make_shared<ChapterGiftData>(record.ProductId, MemberOr<int>(pack, "off"), record.GiftName, picture,
                                                record.BuyTimes, MemberOr<std::string>(pack, "reward"));
  card->ID = record.ID;
  card->Order = MemberOr<int>(pack, "order");
  return card;
}

/// The packs of a list reply, in the order of the server's object.
std::vector<Json> PacksOf(const Json& body) {
  const Json& config = Required(body, "exchangeConfig");
  if (!config.is_structured()) {
    throw Error("the store's exchangeConfig holds no packs");
  }
  std::vector<Json> packs;
  for (const Json& pack : config) {
    packs.push_back(pack.is_object() ? pack : throw Error("a pack of the store is no object"));
  }
  return packs;
}

struct OnSale {
  int id = 0;
  float multiple = 0;
};

std::vector<OnSale> ReadOnSale(const Json& exchange) {
  if (!exchange.is_array()) {
    throw Error("the packs on sale are no list");
  }
  std::vector<OnSale> onSale;
  for (const Json& entry : exchange) {
    onSale.push_back({MemberOr<int>(entry, "id"), MemberOr<float>(entry, "multiple")});
  }
  return onSale;
}

}  // namespace

void StoreDataController::OnInit(std::string_view loginData) {
  // Everything is read first, so that a login that does not read leaves the store of the last one whole.
  const Json data = JsonTool::DeserializeObject(loginData);
  if (!data.is_object()) {
    throw Error("the login's data is no object");
  }
  const int goldId = KeyOf(kAdvancedChest);
  const int silverId = KeyOf(kNormalChest);
  const int chestLevelId = KeyOf(kTopChest);
  std::optional<int> goldCount;
  std::optional<int> silverCount;
  std::optional<int> chestLevelCount;
  for (const Json& item : RequiredList(data, "items")) {
    const auto itemId = MemberOr<int>(item, "itemId");
    const auto amount = MemberOr<int>(item, "amount");
    if (itemId == goldId) {
      goldCount = amount;
    }
    if (itemId == silverId) {
      silverCount = amount;
    }
    if (itemId == chestLevelId) {
      chestLevelCount = amount;
    }
  }

  const Json& energy = RequiredList(data, "energy");
  if (energy.empty()) {
    throw Error("the store's energy is empty");
  }
  const auto adBuyTimes = MemberOr<int>(energy.front(), "freeTimes");
  const auto diamondBuyTimes = MemberOr<int>(energy.front(), "buyTimes");

  const Json& shopDaily = Required(data, "shopDaily");
  UI::Store::DailyGiftData daily{.refreshTime = MemberOr<int64_t>(shopDaily, "refreshTime")};
  for (const int shopId : MemberOr<std::vector<int>>(shopDaily, "goods")) {
    daily.infos[shopId] = 0;
  }
  for (const Json& limit : RequiredList(data, "shopLimit")) {
    if (int* bought = daily.infos.Find(MemberOr<int>(limit, "shopId"))) {
      *bought = MemberOr<int>(limit, "buyTimes");
    }
  }

  const std::vector<int> giftRule = GameTool::ConvertStringTo1DArray1(GameTool::DataConfigText(kDailyGiftConfig));
  if (giftRule.size() < 3) {
    throw Error("TbDataConfig {} needs a reward and two counts", kDailyGiftConfig);
  }
  UI::Store::FreeGiftData gifts{.MaxReceiveNumFree = giftRule[1], .MaxReceiveNumAD = giftRule[2]};
  UI::Store::FreeGoldData gold;
  for (const Json& record : RequiredList(data, "advertisements")) {
    const auto frequency = MemberOr<int>(record, "frequency");
    switch (MemberOr<int>(record, "type")) {
      case kFreeGift:
        gifts.receiveNumFree = frequency;
        gifts.receiveTime = MemberOr<int64_t>(record, "receiveTime");
        break;
      case kAdGift:
        gifts.receiveNumAD = frequency;
        gifts.receiveTime = MemberOr<int64_t>(record, "receiveTime");
        break;
      case kFreeGold:
        gold.receiveNumFree = frequency;
        break;
      case kAdGold:
        gold.receiveNumAD = frequency;
        break;
      default:
        break;
    }
  }
  for (const cfg::ShopGold& row : Tables().TbShopGold.DataList()) {
    if (row.FreeTimes != 0) {
      gold.MaxReceiveNumFree = row.FreeTimes;
      gold.MaxReceiveNumAD = row.AdTimes;
    }
  }

  OrderedMap<int, UI::Store::ChestData> chests;
  for (const Json& chest : RequiredList(data, "shopChests")) {
    chests[MemberOr<int>(chest, "specId")] = {.lastFreeTime = MemberOr<int64_t>(chest, "lastFreeTime"),
                                              .guaranteeCount = MemberOr<int>(chest, "guaranteeCount"),
                                              .guaranteeBigCount = MemberOr<int>(chest, "guaranteeBigCount")};
  }

  GoldId = goldId;
  SilverId = silverId;
  ChestLevelId = chestLevelId;
  // The chests keep these up to date through the listeners, which are not told of a login.
  _goldItemCount = goldCount.value_or(_goldItemCount);
  _silverItemCount = silverCount.value_or(_silverItemCount);
  _chestLevelCount = chestLevelCount.value_or(_chestLevelCount);
  SetAdBuyTimes(adBuyTimes);
  SetDiamondBuyTimes(diamondBuyTimes);
  DailyGiftData = std::move(daily);
  FreeGiftData = gifts;
  ChestData = std::move(chests);
  FreeGoldData = gold;

  RequestChapterGiftData();
  RequestDiamondGiftData();
}

void StoreDataController::RequestChapterGiftData() {
  NetManager::Instance().Send(RequestId::GET_SERVER_EXCHANGE, {{"type", kChapterGiftType}},
                              {this, &StoreDataController::OnChapterGiftReply});
}

void StoreDataController::RequestDiamondGiftData() {
  NetManager::Instance().Send(RequestId::GET_SERVER_EXCHANGE, {{"type", kDiamondGiftType}},
                              {this, &StoreDataController::OnDiamondGiftReply});
}

void StoreDataController::OnChapterGiftReply(const ISocketPack& pack) {
  const Json body = pack.Data();
  if (body.is_null()) {
    return;
  }
  const std::vector<OnSale> onSale = ReadOnSale(Required(body, "exchange"));
  OrderedMap<int, PayGiftPack> records;
  std::vector<ChapterGiftPtr> cards;
  for (const Json& config : PacksOf(body)) {
    const PayGiftPack record = ReadPack(config);
    cards.push_back(ReadCard(config, record));
    records[record.ID] = record;
  }
  std::ranges::stable_sort(cards, {}, [](const ChapterGiftPtr& card) { return card->Order; });

  ChapterGiftPayData = std::move(records);
  ChapterGiftData.clear();
  for (const ChapterGiftPtr& card : cards) {
    ChapterGiftData[card->ID] = card;
  }
  ChapterGiftData_CanBuy = std::make_shared<std::vector<ChapterGiftPtr>>();
  for (const OnSale& entry : onSale) {
    if (const ChapterGiftPtr* card = ChapterGiftData.Find(entry.id)) {
      ChapterGiftData_CanBuy->push_back(*card);
    }
  }
}

void StoreDataController::OnDiamondGiftReply(const ISocketPack& pack) {
  const Json body = pack.Data();
  if (body.is_null()) {
    return;
  }
  const std::vector<OnSale> onSale = ReadOnSale(Required(body, "exchange"));
  std::vector<PayGiftPack> packs;
  for (const Json& config : PacksOf(body)) {
    packs.push_back(ReadPack(config));
  }

  DiamondGiftData = std::move(packs);
  GemDouble.clear();
  for (const OnSale& entry : onSale) {
    if (std::ranges::find(DiamondGiftData, entry.id, &PayGiftPack::ID) != DiamondGiftData.end()) {
      GemDouble[entry.id] = IsDoubleValue(entry.multiple);
    }
  }
}

void StoreDataController::UpdateGiftsOnSale(const Json& exchange) {
  const std::vector<OnSale> onSale = ReadOnSale(exchange);
  if (ChapterGiftData_CanBuy) {
    ChapterGiftData_CanBuy->clear();
  }
  for (const OnSale& entry : onSale) {
    if (bool* isDouble = GemDouble.Find(entry.id)) {
      *isDouble = IsDoubleValue(entry.multiple);
    } else if (const ChapterGiftPtr* card = ChapterGiftData.Find(entry.id); card && ChapterGiftData_CanBuy) {
      ChapterGiftData_CanBuy->push_back(*card);
    }
  }
}

}  // namespace velmarsk::UI::Store
