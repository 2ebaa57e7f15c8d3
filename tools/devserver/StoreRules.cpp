/*
 * Answers the daily shop's purchases and the daily gift, and adds the shop's state to the login.
 * Purchases are kept in the account's state under the current day, so the login lists what the
 * purchase handler recorded. Both handlers check the request first, then gather the reward in a
 * Goods, which settles into the answer.
 */
#include "devserver/StoreRules.h"

#include "Data/Tables.h"
#include "Game/Tools/GameToolCells.h"
#include "devserver/DailyAds.h"
#include "devserver/GameRules.h"
#include "devserver/Goods.h"

namespace velmarsk::devserver {
namespace {

constexpr int kDailyShop = 818;
constexpr int kFreeGift = 819;
constexpr int kGiftForFree = 1;
constexpr int kGiftForAd = 2;
constexpr int kBuyGoods = 1;
/// "rewardId|free gifts a day|ad gifts a day".
constexpr int kDailyGiftConfig = 502;
constexpr int kRefused = GameRules::kRefused;
/// Each of the day's goods sells once.
constexpr int kGoodsADay = 1;

/// What the daily shop has sold today: {"day", "bought": {shop id: times}}.
Json& SoldToday(Call& call) {
  Json& sold = call.account.state["dailyShop"];
  // A missing day reads as -1, so a new account and a new day both start an empty record. The
  // returned reference points into the account's state, so writing to it records the sale.
  if (!sold.is_object() || sold.value("day", int64_t{-1}) != call.Today()) {
    sold = {{"day", call.Today()}, {"bought", Json::object()}};
  }
  return sold["bought"];
}

/// Every good of the table is on sale each day.
bool IsOnSaleToday(const cfg::Tables& tables, int shopId) {
  return tables.TbShopDaily.GetOrDefault(shopId) != nullptr;
}

void OnLogin(Call& call, Json& data) {
  Json goods = Json::array();
  for (const cfg::ShopDaily& row : call.tables.TbShopDaily.DataList()) {
    goods.push_back(row.Id);
  }
  Json limits = Json::array();
  for (const auto& [shopId, times] : SoldToday(call).items()) {
    // JSON object keys are text, so the id is turned back into a number.
    limits.push_back({{"shopId", std::stoi(shopId)}, {"buyTimes", times}});
  }
  data["energy"] = Json::array({{{"freeTimes", 0}, {"buyTimes", 0}}});
  // The goods refresh when the next day starts: on day 20000, at 20001 * kSecondsPerDay.
  data["shopDaily"] = {{"refreshTime", (call.Today() + 1) * kSecondsPerDay}, {"goods", goods}};
  data["shopLimit"] = limits;
}

Answer BuyGoods(Call& call) {
  const int shopId = call.body.at("shopId").get<int>();
  if (call.body.at("type").get<int>() != kBuyGoods || call.body.at("amount").get<int>() != 1 ||
      !IsOnSaleToday(call.tables, shopId)) {
    return {.status = kRefused};
  }
  Json& bought = SoldToday(call);
  const std::string key = std::to_string(shopId);
  const cfg::ShopDaily& row = call.tables.TbShopDaily[shopId];
  Goods goods(call);
  const std::vector<int> price = GameTool::ConvertStringTo1DArray1(row.ItemCost);
  // Pay comes last, so a sold-out good or a price without two parts is refused before any payment
  // is tried.
  if (bought.value(key, 0) >= kGoodsADay || price.size() < 2 || !goods.Pay(price[0], price[1])) {
    return {.status = kRefused};
  }
  goods.AddReward(row.Reward);
  bought[key] = bought.value(key, 0) + 1;
  Answer answer{.data = {{"reward", goods.Reward()}}};
  goods.Settle(answer.before);
  return answer;
}

/// The daily gift; `kind` is the gift record's type and the position of its daily limit in the constant.
Answer DailyGift(Call& call, int kind) {
  const std::vector<int> config = GameTool::ConvertStringTo1DArray1(Constant(call.tables, kDailyGiftConfig));
  // With "5|1|3", kind 1 takes the limit 1 and kind 2 the limit 3. The size check must precede
  // both lookups, and CountAd runs only once the reward is known to exist.
  if (config.size() < 3 || !call.tables.TbReward.GetOrDefault(config[0]) || !CountAd(call, kind, config[kind])) {
    return {.status = kRefused};
  }
  Goods goods(call);
  goods.AddReward(config[0]);
  Answer answer{.data = {{"reward", goods.Reward()}}};
  goods.Settle(answer.before);
  return answer;
}

}  // namespace

void AddStoreRules(GameRules& rules) {
  rules.AddLoginPart(OnLogin);
  rules.Handle(kDailyShop, BuyGoods);
  rules.HandleType(kFreeGift, kGiftForFree, [](Call& call) { return DailyGift(call, kGiftForFree); });
  rules.HandleType(kFreeGift, kGiftForAd, [](Call& call) { return DailyGift(call, kGiftForAd); });
}

}  // namespace velmarsk::devserver
