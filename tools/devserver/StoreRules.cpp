#include "devserver/StoreRules.h"

#include "Data/Tables.h"
#include "devserver/GameRules.h"

namespace velmarsk::devserver {
namespace {

constexpr int kExchanges = 700;

void OnLogin(Call& call, const cfg::Tables& tables, Json& data) {
  Json goods = Json::array();
  for (const cfg::ShopDaily& row : tables.TbShopDaily.DataList()) {
    goods.push_back(row.Id);
  }
  Json chests = Json::array();
  for (const cfg::ShopChest& row : tables.TbShopChest.DataList()) {
    chests.push_back({{"specId", row.Id}, {"lastFreeTime", 0}, {"guaranteeCount", 0}, {"guaranteeBigCount", 0}});
  }
  const Json& state = call.account.state;
  data["energy"] = Json::array({{{"freeTimes", 0}, {"buyTimes", 0}}});
  data["shopDaily"] = {{"refreshTime", call.now - call.now % kSecondsPerDay + kSecondsPerDay}, {"goods", goods}};
  data["shopLimit"] = state.value("shopLimit", Json::array());
  data["shopChests"] = state.value("shopChests", chests);
}

/// The packs of one kind of the exchange table, all on sale at their plain value.
Answer Exchanges(Call& call, const cfg::Tables& tables) {
  const int type = call.body.value("type", 0);
  Json config = Json::object();
  Json onSale = Json::array();
  const Json& bought = call.account.state.value("exchangesBought", Json::object());
  for (const cfg::Exchange& row : tables.TbExchange.DataList()) {
    if (row.Type != type) {
      continue;
    }
    const std::string id = std::to_string(row.Id);
    config[id] = {{"id", row.Id},
                  {"name", row.Name},
                  {"gem", row.Gem},
                  {"buy_times", bought.value(id, 0)},
                  {"pf_payid", row.PfPayid},
                  {"product_id", row.ProductId},
                  {"icon_small", row.IconSmall},
                  {"icon_big", row.IconBig},
                  {"off", row.Off},
                  {"reward", row.Reward},
                  {"order", row.Order}};
    onSale.push_back({{"id", row.Id}, {"multiple", 1.0}});
  }
  return {.data = {{"exchangeConfig", config}, {"exchange", onSale}}};
}

}  // namespace

void AddStoreRules(GameRules& rules) {
  const cfg::Tables& tables = rules.Tables();
  rules.AddLoginPart([&tables](Call& call, Json& data) { OnLogin(call, tables, data); });
  rules.Handle(kExchanges, [&tables](Call& call) { return Exchanges(call, tables); });
}

}  // namespace velmarsk::devserver
