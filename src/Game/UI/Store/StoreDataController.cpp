/*
 * Keeps the store's data as the server last sent it: the login's counters, the chapter and gem
 * packs, and what is on sale. OnInit takes the login's data and then requests both pack lists,
 * whose replies arrive separately. The readers parse into locals and assign the members at the
 * end, so an error while parsing leaves the old data in place. Single bad records are dropped
 * inside ForEachRecord, while a missing section throws. Three counters rise when a login, a
 * chapter list or a gem list has been taken in.
 */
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
#include "Game/Tools/ServerRecords.h"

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
  // For a multiple near 2 this is about 0.000002, so 2.000001 counts as double and 2.1 does not.
  // The second term is far smaller and never wins here.
  const float tolerance =
      std::max(1e-6f * std::max(std::abs(multiple), kDouble), 8 * std::numeric_limits<float>::min());
  return std::abs(multiple - kDouble) < tolerance;
}

PayGiftPack ReadPack(const Json& pack) {
  PayGiftPack record = PayManager::ConvertServerDataToPayGiftPack(pack);
  // The server sends bare picture names; an icon_big of "a" becomes Image/Store/a, the path that
  // ReadCard loads.
  record.Icon = fmt::format("{}{}", kPackPictures, MemberOr<std::string>(pack, "icon_small"));
  record.Bg = fmt::format("{}{}", kPackPictures, MemberOr<std::string>(pack, "icon_big"));
  return record;
}

ChapterGiftPtr ReadCard(const Json& pack, const PayGiftPack& record) {
  // Bg must already hold the full path, so the record has to come from ReadPack.
  const AssetPtr<Sprite> picture = LoadManager::Instance().Load<Sprite>(record.Bg);
  auto card = std::make_shared<ChapterGiftData>(record.ProductId, MemberOr<int>(pack, "off"), record.GiftName, picture,
                                                record.BuyTimes, MemberOr<std::string>(pack, "reward"));
  card->ID = record.ID;
  card->Order = MemberOr<int>(pack, "order");
  return card;
}

/// The packs of a list reply, in the order of the server's object. A pack that is no object, or repeats an id, is
/// logged and skipped.
std::vector<Json> PacksOf(const Json& body) {
  const Json& config = Required(body, "exchangeConfig");
  // Structured covers an object keyed by pack as well as a plain array; a number or text is
  // refused.
  if (!config.is_structured()) {
    throw Error("the store's exchangeConfig holds no packs");
  }
  std::vector<Json> packs;
  std::vector<int> ids;
  Json list = Json::array();
  // Iterating yields the values without their keys, which gives ForEachRecord a list in both
  // cases.
  for (const Json& pack : config) {
    list.push_back(pack);
  }
  GameTool::ForEachRecord("exchangeConfig", list, [&](const Json& pack) {
    const int id = pack.is_object() ? MemberOr<int>(pack, "id") : throw Error("the pack is no object");
    if (std::ranges::find(ids, id) != ids.end()) {
      throw Error("pack {} is there twice", id);
    }
    ids.push_back(id);
    packs.push_back(pack);
  });
  return packs;
}

struct OnSale {
  int id = 0;
  float multiple = 0;
};

std::vector<OnSale> ReadOnSale(const Json& exchange) {
  std::vector<OnSale> onSale;
  GameTool::ForEachRecord("exchange", exchange, [&](const Json& entry) {
    onSale.push_back({MemberOr<int>(entry, "id"), MemberOr<float>(entry, "multiple")});
  });
  return onSale;
}

/// A second record of one id is logged and skipped, as the server means only one.
void Once(std::vector<int>& seen, int id, std::string_view what) {
  if (std::ranges::find(seen, id) != seen.end()) {
    throw Error("{} {} is there twice", what, id);
  }
  seen.push_back(id);
}

}  // namespace

void StoreDataController::OnInit(std::string_view loginData) {
  // Guard keeps a failed login from ending OnInit, so the two requests below go out in either
  // case.
  Guard("the store kept its last login, for this one's data", [&] { TakeLogin(loginData); });
  // The pack lists do not depend on the login's data.
  RequestChapterGiftData();
  RequestDiamondGiftData();
}

void StoreDataController::TakeLogin(std::string_view loginData) {
  // Everything is read first, so that a login that does not read leaves the store of the last one whole.
  const Json data = JsonTool::DeserializeObject(loginData);
  if (!data.is_object()) {
    throw Error("the login's data is no object");
  }
  const int goldId = KeyOf(kAdvancedChest);
  const int silverId = KeyOf(kNormalChest);
  const int chestLevelId = KeyOf(kTopChest);
  // Empty means the login did not list the item, which differs from listing it with 0.
  std::optional<int> goldCount;
  std::optional<int> silverCount;
  std::optional<int> chestLevelCount;
  GameTool::ForEachRecord("items", Required(data, "items"), [&](const Json& item) {
    const auto itemId = MemberOr<int>(item, "itemId");
    const auto amount = MemberOr<int>(item, "amount");
    // All three are compared without stopping at a match, so chests that share one key would each
    // get the amount. If an item is listed twice, the later amount stays.
    for (auto [key, count] :
         {std::pair{goldId, &goldCount}, {silverId, &silverCount}, {chestLevelId, &chestLevelCount}}) {
      if (itemId == key) {
        *count = amount;
      }
    }
  });

  const Json& energy = RequiredList(data, "energy");
  // Only the first entry is read, so the list must have one and it must be an object; front may
  // not be called on an empty list.
  if (energy.empty() || !energy.front().is_object()) {
    throw Error("the store's energy holds no object");
  }
  const auto adBuyTimes = MemberOr<int>(energy.front(), "freeTimes");
  const auto diamondBuyTimes = MemberOr<int>(energy.front(), "buyTimes");

  const Json& shopDaily = Required(data, "shopDaily");
  if (!shopDaily.is_object()) {
    throw Error("the store's shopDaily is no object");
  }
  UI::Store::DailyGiftData daily{.refreshTime = MemberOr<int64_t>(shopDaily, "refreshTime")};
  // A shop without goods has none on sale.
  const Json& goodsList = JsonTool::Member(shopDaily, "goods");
  GameTool::ForEachRecord("goods", goodsList.is_null() ? Json::array() : goodsList, [&](const Json& goods) {
    const auto shopId = JsonTool::Read<int>(goods);
    if (daily.infos.contains(shopId)) {
      throw Error("goods {} are there twice", shopId);
    }
    // Bought 0 times until shopLimit says otherwise. The goods must be read first, because a limit
    // only fills an entry that exists and is passed over if there is none.
    daily.infos[shopId] = 0;
  });
  std::vector<int> limited;
  GameTool::ForEachRecord("shopLimit", Required(data, "shopLimit"), [&](const Json& limit) {
    const auto shopId = MemberOr<int>(limit, "shopId");
    const auto buyTimes = MemberOr<int>(limit, "buyTimes");
    // Checked after both reads, so a record that fails to read does not use up its id and block a
    // good one after it.
    Once(limited, shopId, "the limit of goods");
    if (int* bought = daily.infos.Find(shopId)) {
      *bought = buyTimes;
    }
  });

  const std::vector<int> giftRule = GameTool::ConvertStringTo1DArray1(GameTool::DataConfigText(kDailyGiftConfig));
  if (giftRule.size() < 3) {
    throw Error("TbDataConfig {} needs a reward and two counts", kDailyGiftConfig);
  }
  UI::Store::FreeGiftData gifts{.MaxReceiveNumFree = giftRule[1], .MaxReceiveNumAD = giftRule[2]};
  UI::Store::FreeGoldData gold;
  std::vector<int> goldClaims;
  GameTool::ForEachRecord("advertisements", Required(data, "advertisements"), [&](const Json& record) {
    const auto type = MemberOr<int>(record, "type");
    const Advertisement ad{.frequency = MemberOr<int>(record, "frequency"),
                           .receiveTime = MemberOr<int64_t>(record, "receiveTime")};
    switch (type) {
      case kFreeGift:
        gifts.receiveNumFree = ad.frequency;
        gifts.receiveTime = ad.receiveTime;
        break;
      case kAdGift:
        gifts.receiveNumAD = ad.frequency;
        gifts.receiveTime = ad.receiveTime;
        break;
      case kFreeGold:
      case kAdGold:
        // The type serves as the id, so free and ad claims are each taken once; the first record
        // counts and a repeat is dropped.
        Once(goldClaims, type, "the gold claims of type");
        (type == kFreeGold ? gold.receiveNumFree : gold.receiveNumAD) = ad.frequency;
        break;
      default:
        break;
    }
  });
  for (const cfg::ShopGold& row : Tables().TbShopGold.DataList()) {
    // Only a row with free claims sets the limits; with several such rows the last one wins, and
    // with none the struct's defaults stay.
    if (row.FreeTimes != 0) {
      gold.MaxReceiveNumFree = row.FreeTimes;
      gold.MaxReceiveNumAD = row.AdTimes;
    }
  }

  OrderedMap<int, UI::Store::ChestData> chests;
  GameTool::ForEachRecord("shopChests", Required(data, "shopChests"), [&](const Json& chest) {
    const auto specId = MemberOr<int>(chest, "specId");
    const UI::Store::ChestData counters{.lastFreeTime = MemberOr<int64_t>(chest, "lastFreeTime"),
                                        .guaranteeCount = MemberOr<int>(chest, "guaranteeCount"),
                                        .guaranteeBigCount = MemberOr<int>(chest, "guaranteeBigCount")};
    if (chests.contains(specId)) {
      throw Error("chest {} is there twice", specId);
    }
    chests[specId] = counters;
  });

  // Every check of the login lies above this line. A check added later belongs there too, or a bad
  // login would leave old and new data mixed.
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
  // A rejected login never gets here and is not counted.
  ++_loginCount;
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
  // A reply without a body changes nothing and does not count as a list.
  if (body.is_null()) {
    return;
  }
  // Read before any member changes, so a missing exchange or exchangeConfig throws with the old
  // list intact.
  const std::vector<OnSale> onSale = ReadOnSale(Required(body, "exchange"));
  OrderedMap<int, PayGiftPack> records;
  std::vector<ChapterGiftPtr> cards;
  for (const Json& config : PacksOf(body)) {
    const PayGiftPack record = ReadPack(config);
    cards.push_back(ReadCard(config, record));
    records[record.ID] = record;
  }
  // Packs of equal Order keep the server's sequence: a with 2, b with 1 and c with 1 become b, c,
  // a.
  std::ranges::stable_sort(cards, {}, [](const ChapterGiftPtr& card) { return card->Order; });

  ChapterGiftPayData = std::move(records);
  ChapterGiftData.clear();
  for (const ChapterGiftPtr& card : cards) {
    ChapterGiftData[card->ID] = card;
  }
  // Null until the first reply, which UpdateGiftsOnSale takes to mean that the list has not come.
  // A fresh list is put in place, so a holder of the previous pointer keeps the old one.
  ChapterGiftData_CanBuy = std::make_shared<std::vector<ChapterGiftPtr>>();
  for (const OnSale& entry : onSale) {
    if (const ChapterGiftPtr* card = ChapterGiftData.Find(entry.id)) {
      ChapterGiftData_CanBuy->push_back(*card);
    }
  }
  ++_chapterListCount;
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
    // Only ids of gem packs get an entry. UpdateGiftsOnSale depends on that: it treats an id in
    // GemDouble as a gem and looks any other up among the chapter packs.
    if (std::ranges::find(DiamondGiftData, entry.id, &PayGiftPack::ID) != DiamondGiftData.end()) {
      GemDouble[entry.id] = IsDoubleValue(entry.multiple);
    }
  }
  ++_gemListCount;
}

void StoreDataController::UpdateGiftsOnSale(const Json& exchange) {
  // Without the gem list its ids are simply passed over; the list's own reply sets their doubles.
  if (!ChapterGiftData_CanBuy) {
    return;
  }
  // Read before the clear below, so an error while reading leaves the current list on sale as it
  // was.
  const std::vector<OnSale> onSale = ReadOnSale(exchange);
  // Emptied in place, so whoever shares the pointer sees the new list.
  ChapterGiftData_CanBuy->clear();
  for (const OnSale& entry : onSale) {
    // One exchange covers both kinds: a known gem only gets its flag rewritten, a chapter pack
    // joins the list on sale in the order sent, and an id known to neither is ignored.
    if (bool* isDouble = GemDouble.Find(entry.id)) {
      *isDouble = IsDoubleValue(entry.multiple);
    } else if (const ChapterGiftPtr* card = ChapterGiftData.Find(entry.id)) {
      ChapterGiftData_CanBuy->push_back(*card);
    }
  }
}

}  // namespace velmarsk::UI::Store
