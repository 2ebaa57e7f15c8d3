#include "devserver/ChestRules.h"

#include <algorithm>
#include <optional>
#include <random>

#include "Data/Tables.h"
#include "Engine/Base/Error.h"
#include "Engine/Base/Parse.h"
#include "Game/Tools/GameToolCells.h"
#include "devserver/Equipment.h"
#include "devserver/GameRules.h"
#include "devserver/Goods.h"

namespace velmarsk::devserver {
namespace {

constexpr int kOpenChest = 820;
constexpr int kRefused = GameRules::kRefused;
constexpr int kTen = 10;

/// The account's record of one chest, as the login brings it: {"specId", "lastFreeTime", "guaranteeCount",
/// "guaranteeBigCount"}.
Json& ChestState(Call& call, int specId) {
  Json& chests = call.account.state["shopChests"];
  if (!chests.is_array()) {
    chests = Json::array();
  }
  for (Json& chest : chests) {
    if (chest.value("specId", 0) == specId) {
      return chest;
    }
  }
  return chests.emplace_back(
      Json{{"specId", specId}, {"lastFreeTime", 0}, {"guaranteeCount", 0}, {"guaranteeBigCount", 0}});
}

void OnLogin(Call& call, Json& data) {
  Json chests = Json::array();
  for (const cfg::ShopChest& row : call.tables.TbShopChest.DataList()) {
    chests.push_back(ChestState(call, row.Id));
  }
  data["shopChests"] = chests;
}

struct Drawn {
  int id = 0;
  int amount = 0;
};

/// One entry of a reward row, by the weight in its third part (1 without one); its second part is the amount.
Drawn DrawFromReward(const cfg::Tables& tables, int rewardId, std::mt19937& random) {
  const GameTool::IntRows entries = GameTool::ConvertStringTo2DArray1(tables.TbReward[rewardId].Content);
  std::vector<int> weights;
  for (const std::vector<int>& entry : entries) {
    weights.push_back(entry.size() >= 3 ? entry[2] : 1);
  }
  if (entries.empty() || std::ranges::all_of(weights, [](int weight) { return weight <= 0; })) {
    throw Error("reward {} has nothing to draw", rewardId);
  }
  const std::vector<int>& entry = entries[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random)];
  return {.id = entry[0], .amount = entry.size() >= 2 ? entry[1] : 1};
}

/// A draw by odds "quality|rewardId|weight,...", as the odds window shows them, or from the one reward id that the
/// text holds.
Drawn DrawByOdds(const cfg::Tables& tables, const std::string& odds, std::mt19937& random) {
  if (odds.find('|') == std::string::npos) {
    return DrawFromReward(tables, Parse<int>(odds), random);
  }
  const GameTool::IntRows tiers = GameTool::ConvertStringTo2DArray1(odds);
  std::vector<int> weights;
  for (const std::vector<int>& tier : tiers) {
    weights.push_back(tier.size() >= 3 ? std::max(0, tier[2]) : 0);
  }
  if (std::ranges::all_of(weights, [](int weight) { return weight == 0; })) {
    throw Error("the odds '{}' have nothing to draw", odds);
  }
  return DrawFromReward(tables, tiers[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random)][1],
                        random);
}

/// One opening: it counts towards both guarantees, and the one that comes due draws from its own odds. A cycle
/// without guaranteed odds of its own just starts again.
Drawn Open(const cfg::Tables& tables, const cfg::ShopChest& row, Json& counts, std::mt19937& random) {
  const int count = counts["guaranteeCount"].get<int>() + 1;
  const int bigCount = counts["guaranteeBigCount"].get<int>() + 1;
  const bool isShortDue = row.Last > 0 && count >= row.Last;
  const bool isLongDue = row.LongLast > 0 && bigCount >= row.LongLast;
  counts["guaranteeCount"] = isShortDue ? 0 : count;
  counts["guaranteeBigCount"] = isLongDue ? 0 : bigCount;
  const std::string& odds = isLongDue && !row.LongLastReward.empty() ? row.LongLastReward
                            : isShortDue && !row.LastReward.empty()  ? row.LastReward
                                                                     : row.Probability;
  return DrawByOdds(tables, odds, random);
}

/// "id|amount" of one opening, or of ten when the row has no price of its own for ten; none when it cannot be paid.
std::optional<std::pair<int, int64_t>> PriceOf(const std::string& one, const std::string& ten, int num) {
  const bool hasTen = num == kTen && !ten.empty();
  const std::vector<int> price = GameTool::ConvertStringTo1DArray1(hasTen ? ten : one);
  if (price.size() < 2) {
    return std::nullopt;
  }
  return std::pair{price[0], int64_t{price[1]} * (hasTen ? 1 : num)};
}

/// Takes what the opening costs, or says no: the free one once its wait is over, keys, or diamonds.
bool PayForOpening(Call& call, const cfg::ShopChest& row, const Json& chest, Goods& goods) {
  const int num = call.body.at("num").get<int>();
  const bool isFree = call.body.at("free").get<int>() == 1;
  const bool isByKey = call.body.at("useItem").get<int>() == 1;
  if (num != 1 && num != kTen) {
    return false;
  }
  if (isFree) {
    const int64_t wait = row.Free.empty() ? 0 : Parse<int64_t>(row.Free);
    return num == 1 && !isByKey && wait > 0 && call.now - chest["lastFreeTime"].get<int64_t>() > wait;
  }
  const auto price = isByKey ? PriceOf(row.Cost, row.CostTen, num) : PriceOf(row.Price, row.PriceTen, num);
  return price && goods.Pay(price->first, price->second);
}

Answer OpenChest(Call& call) {
  const cfg::ShopChest* row = call.tables.TbShopChest.GetOrDefault(call.body.at("specId").get<int>());
  if (!row) {
    return {.status = kRefused};
  }
  Json& chest = ChestState(call, row->Id);
  Goods goods(call);
  if (!PayForOpening(call, *row, chest, goods)) {
    return {.status = kRefused};
  }
  // Everything is drawn before anything is granted, so a table fault costs the player nothing.
  Json counts = chest;
  const auto opened = call.account.state.value("chestsOpened", uint64_t{0});
  std::mt19937 random(static_cast<uint32_t>(std::hash<std::string>()(call.account.gameUid) + opened));
  const int openings = call.body.at("num").get<int>();
  std::vector<Drawn> drawn;
  drawn.reserve(static_cast<size_t>(openings));  // One or ten, as paid for above.
  for (int opening = 0; opening < openings; ++opening) {
    drawn.push_back(Open(call.tables, *row, counts, random));
  }

  Json items = Json::array();
  Json pieces = Json::array();
  for (const Drawn& draw : drawn) {
    if (Equipment::EquipmentOf(call.tables, draw.id)) {
      const size_t before = goods.Pieces().size();
      goods.Add(draw.id, draw.amount);
      for (size_t made = before; made < goods.Pieces().size(); ++made) {
        pieces.push_back(goods.Pieces()[made]);
      }
    } else {
      goods.Add(draw.id, draw.amount);
      items.push_back({{"itemId", draw.id}, {"itemCount", draw.amount}});
    }
  }
  chest["guaranteeCount"] = counts["guaranteeCount"];
  chest["guaranteeBigCount"] = counts["guaranteeBigCount"];
  if (call.body.at("free").get<int>() == 1) {
    chest["lastFreeTime"] = call.now;
  }
  Answer answer{
      .data = {{"reward", {{"items", items}, {"userEquips", pieces}}},
               {"shopChest",
                {{"guaranteeCount", chest["guaranteeCount"]}, {"guaranteeBigCount", chest["guaranteeBigCount"]}}}}};
  // Last: a new member of the state moves the others, the chest's record among them.
  call.account.state["chestsOpened"] = opened + drawn.size();
  goods.Settle(answer.before);
  return answer;
}

}  // namespace

void AddChestRules(GameRules& rules) {
  rules.AddLoginPart(OnLogin);
  rules.Handle(kOpenChest, OpenChest);
}

}  // namespace velmarsk::devserver
