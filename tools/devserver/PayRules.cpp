/*
 * Sells packs and keeps what was bought in the account's state. A pre-order records which pack is
 * wanted under a new id; the receipt must name that id and carry a matching signature before the
 * goods are granted. A granted receipt uses up the pre-order, raises the pack's count and
 * remembers the order id, so the same order is not paid out twice. Buying a first-purchase pack
 * also opens a stage record, from which the gift's days are claimed one by one.
 */
#include "devserver/PayRules.h"

#include <array>

#include <fmt/format.h>
#include <openssl/hmac.h>

#include "Data/Tables.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Strings.h"
#include "devserver/GameRules.h"
#include "devserver/Goods.h"

namespace velmarsk::devserver {
namespace {

constexpr int kExchanges = 700;
constexpr int kPreOrder = 719;
constexpr int kReceipt = 716;
constexpr int kFirstPurchaseGift = 752;
constexpr int kChapterPacksPush = 10502;
constexpr int kVerdictPush = 10503;
constexpr int kStagePush = 10504;

constexpr int kChapterPacks = 101;
constexpr int kFirstPurchasePacks = 107;
/// The days of the first-purchase gift, each a reward row, and due one day after the other from the purchase.
constexpr std::array kFirstPurchaseDays = {1018001, 1018002, 1018003};

/// The store's verdicts on a receipt.
constexpr int kGranted = 1;
constexpr int kNotGranted = 2;
constexpr int kGrantedBefore = 3;
constexpr int kRefused = GameRules::kRefused;

// Counts are kept under the pack's id as text, since JSON members have string names. A pack never
// bought counts 0.
int TimesBought(const Call& call, int exchangeId) {
  return call.account.state.value("exchangesBought", Json::object()).value(std::to_string(exchangeId), 0);
}

/// How often a pack sells: its table's count when it has one; chapter packs and the first-purchase gift once; any
/// other without end.
int Limit(const cfg::Exchange& row) {
  return row.BuyTimes > 0 ? row.BuyTimes : row.Type == kChapterPacks || row.Type == kFirstPurchasePacks ? 1 : 0;
}

// A limit of 0 means no limit. With BuyTimes 3, a pack bought twice is still on sale and one
// bought three times is not.
bool IsOnSale(const Call& call, const cfg::Exchange& row) {
  return Limit(row) == 0 || TimesBought(call, row.Id) < Limit(row);
}

/// The packs of one kind that are on sale now, as {"id", "multiple"}.
Json OnSale(const Call& call, int type) {
  Json onSale = Json::array();
  for (const cfg::Exchange& row : call.tables.TbExchange.DataList()) {
    if (row.Type == type && IsOnSale(call, row)) {
      onSale.push_back({{"id", row.Id}, {"multiple", 1.0}});
    }
  }
  return onSale;
}

/// The packs of one kind, with what this player bought of each, and those on sale.
Answer Exchanges(Call& call) {
  const int type = call.body.value("type", 0);
  Json config = Json::object();
  for (const cfg::Exchange& row : call.tables.TbExchange.DataList()) {
    if (row.Type != type) {
      continue;
    }
    // Packs that are sold out are listed here too; only the "exchange" list leaves them out.
    config[std::to_string(row.Id)] = {{"id", row.Id},
                                      {"name", row.Name},
                                      {"gem", row.Gem},
                                      {"buy_times", TimesBought(call, row.Id)},
                                      {"pf_payid", row.PfPayid},
                                      {"product_id", row.ProductId},
                                      {"icon_small", row.IconSmall},
                                      {"icon_big", row.IconBig},
                                      {"off", row.Off},
                                      {"reward", row.Reward},
                                      {"order", row.Order}};
  }
  return {.data = {{"exchangeConfig", config}, {"exchange", OnSale(call, type)}}};
}

// Makes the member when it is not there yet, so even a lookup can change the state. The login part
// calls this first.
Json& Stages(Call& call) {
  Json& stages = call.account.state["exchangeStages"];
  if (!stages.is_object()) {
    stages = Json::object();
  }
  return stages;
}

// An unknown or sold-out pack is refused before anything is recorded.
Answer PreOrder(Call& call) {
  const cfg::Exchange* row = call.tables.TbExchange.GetOrDefault(call.body.at("exchangeId").get<int>());
  if (!row || !IsOnSale(call, *row)) {
    return {.status = kRefused, .data = {{"allow", 0}}};
  }
  Json& made = call.account.state["preOrdersMade"];
  made = made.is_number() ? made.get<int64_t>() + 1 : 1;
  // The time moves up three digits to make room for the counter: at 1700000000 the first pre-order
  // gets 1700000000001. The counter wraps at 1000. The id is worked out before "preOrders" is
  // touched, as adding a member to the state may move the one that made refers to.
  const int64_t preOrderId = call.now * 1000 + made.get<int64_t>() % 1000;
  call.account.state["preOrders"][std::to_string(preOrderId)] = row->Id;
  return {.data = {{"allow", 1}, {"preOrderId", preOrderId}}};
}

// HMAC-SHA256 as lowercase hex: 32 bytes give 64 characters, and a signature in capitals would not
// match.
std::string Signature(const std::string& secret, const std::string& data) {
  std::array<unsigned char, 32> digest{};
  HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
       reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data(), nullptr);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

/// Whether the store signed the purchase, for this pre-order and this pack. The store signs with the secret that it
/// keeps in the profile.
bool IsGenuine(const Call& call, const std::filesystem::path& profile, const cfg::Exchange& row,
               const std::string& preOrderId) {
  const std::filesystem::path secretFile = profile / "sandbox" / "store-secret";
  const std::string data = call.body.value("signData", "");
  // Without the secret file no purchase passes. The signature covers the exact text of signData,
  // so it is compared before that text is parsed; Trim keeps a line end in the file from becoming
  // part of the key.
  if (!std::filesystem::exists(secretFile) ||
      call.body.value("signature", "") != Signature(std::string(Trim(ReadFile(secretFile))), data)) {
    return false;
  }
  // Parsing without exceptions: malformed text gives a discarded value, which is not an object and
  // so fails the check below.
  const Json purchase = Json::parse(data, nullptr, false);
  // The signed data has to name this pre-order and this order, so a signed purchase cannot be used
  // for another one. The product id need only end in '_' and the pack's own id, whatever comes
  // before.
  return purchase.is_object() && purchase.value("obfuscatedAccountId", "") == preOrderId &&
         purchase.value("orderId", "") == call.body.value("orderId", "") &&
         purchase.value("productId", "").ends_with(fmt::format("_{}", row.ProductId));
}

Push Verdict(int result, const std::string& orderId, Json resource = Json::object()) {
  return {.id = kVerdictPush, .data = {{"result", result}, {"orderId", orderId}, {"resource", std::move(resource)}}};
}

/// The game's reply to the receipt is nothing; the verdict goes by push, after what the purchase granted.
Answer Receipt(Call& call, const std::filesystem::path& profile) {
  const Json& asked = call.body.at("preOrderId");
  // The id may come as a number or as text; dumping a number gives the same digits that PreOrder
  // used as the key.
  const std::string preOrderId = asked.is_string() ? asked.get<std::string>() : asked.dump();
  const std::string orderId = call.body.value("orderId", "");
  Json& state = call.account.state;
  const Json granted = state.value("grantedOrders", Json::array());
  // Looked at before the pre-order, which is erased once granted: a receipt sent again would
  // otherwise be told "not granted" instead of "granted before".
  if (std::ranges::find(granted, Json(orderId)) != granted.end()) {
    return {.status = kRefused, .before = {Verdict(kGrantedBefore, orderId)}};
  }
  const Json& preOrders = state.value("preOrders", Json::object());
  const cfg::Exchange* row =
      preOrders.contains(preOrderId) ? call.tables.TbExchange.GetOrDefault(preOrders[preOrderId].get<int>()) : nullptr;
  // A refusal leaves the pre-order in place, so a later receipt can still complete it.
  if (!row || orderId.empty() || !IsGenuine(call, profile, *row, preOrderId)) {
    return {.status = kRefused, .before = {Verdict(kNotGranted, orderId)}};
  }

  Goods goods(call);
  goods.Add(Goods::kDiamonds, row->Gem);
  if (row->Reward != 0) {
    goods.AddReward(row->Reward);
  }
  // Counted before OnSale is called below, so that a chapter pack just bought is already gone from
  // the pushed list.
  state["exchangesBought"][std::to_string(row->Id)] = TimesBought(call, row->Id) + 1;
  state["preOrders"].erase(preOrderId);
  state["grantedOrders"].push_back(orderId);
  Answer answer;
  goods.Settle(answer.before);
  if (row->Type == kFirstPurchasePacks) {
    // One zero for each day of the gift; ClaimDay expects exactly as many entries as
    // kFirstPurchaseDays has, and counts the due times from buyTime.
    const Json stage = {{"exchangeId", row->Id}, {"buyTime", call.now}, {"receiveReward", {0, 0, 0}}};
    Stages(call)[std::to_string(row->Id)] = stage;
    answer.before.push_back({.id = kStagePush, .data = stage});
  }
  if (row->Type == kChapterPacks) {
    answer.before.push_back({.id = kChapterPacksPush, .data = {{"exchange", OnSale(call, kChapterPacks)}}});
  }
  // The verdict goes last, behind the goods and the stage or pack list that it confirms.
  answer.before.push_back(Verdict(kGranted, orderId, goods.Reward()));
  return answer;
}

/// A day of the first-purchase gift: the first day not yet claimed, once it is due.
Answer ClaimDay(Call& call) {
  const std::string exchangeId = std::to_string(call.body.at("exchangeId").get<int>());
  const int day = call.body.at("pos").get<int>();
  // Tested on a copy, because indexing the stages with an unknown id would create an empty stage.
  // It also keeps day within 1 to 3 before it becomes an index.
  if (!call.account.state.value("exchangeStages", Json::object()).contains(exchangeId) || day < 1 ||
      day > std::ssize(kFirstPurchaseDays)) {
    return {.status = kRefused};
  }
  Json& stage = Stages(call)[exchangeId];
  Json& claimed = stage["receiveReward"];
  const auto index = static_cast<size_t>(day - 1);
  // Days are claimed in order: day 2 needs its own entry to be 0 and that of day 1 to be set. The
  // size is checked first, so that the index is in range.
  const bool isFirstOpen =
      claimed.size() == kFirstPurchaseDays.size() && claimed[index] == 0 && (index == 0 || claimed[index - 1] != 0);
  // Day 1 is due at once; day 3 has index 2 and is due 2 * kSecondsPerDay after the purchase,
  // counted from its exact time and not from midnight.
  const bool isDue = call.now >= stage["buyTime"].get<int64_t>() + static_cast<int64_t>(index) * kSecondsPerDay;
  if (!isFirstOpen || !isDue) {
    return {.status = kRefused};
  }
  Goods goods(call);
  goods.AddReward(kFirstPurchaseDays[index]);
  claimed[index] = 1;
  Answer answer{.data = {{"reward", goods.Reward()}, {"exchangeStage", stage}}};
  goods.Settle(answer.before);
  return answer;
}

}  // namespace

void AddPayRules(GameRules& rules) {
  // Replaces the empty "exchangeStages" that the login starts with. The stages go out as a plain
  // list, since each one carries its own exchangeId.
  rules.AddLoginPart([](Call& call, Json& data) {
    Json stages = Json::array();
    for (const auto& [id, stage] : Stages(call).items()) {
      stages.push_back(stage);
    }
    data["exchangeStages"] = stages;
  });
  rules.Handle(kExchanges, Exchanges);
  rules.Handle(kPreOrder, PreOrder);
  const std::filesystem::path profile = rules.ProfileFolder();
  // The handler keeps its own copy of the path, as the local one is gone when this function
  // returns.
  rules.Handle(kReceipt, [profile](Call& call) { return Receipt(call, profile); });
  rules.Handle(kFirstPurchaseGift, ClaimDay);
}

}  // namespace velmarsk::devserver
