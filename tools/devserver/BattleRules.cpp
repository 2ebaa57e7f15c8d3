/*
 * Handles reviving after a lost battle and opening packs whose content the player chooses. Both
 * revive handlers draw on one daily count in state["revives"], which TakeRevive raises and
 * RevivesLeft reports. UsePack turns the player's choice text into entries of the pack's reward
 * row and takes the packs only when the choices add up to the amount opened.
 */
#include "devserver/BattleRules.h"

#include "Data/Tables.h"
#include "Engine/Base/Error.h"
#include "Engine/Base/Parse.h"
#include "Game/Tools/GameToolCells.h"
#include "devserver/Goods.h"

namespace velmarsk::devserver {
namespace {

constexpr int kRevive = 403;
constexpr int kFreeGift = 819;
constexpr int kReviveByAd = 5;
constexpr int kItemUse = 815;
constexpr int kReviveCoin = 1040001;
/// Revives a player may take in a day, by coin and by ad together.
constexpr int kRevivesADay = 5;
constexpr int kRefused = GameRules::kRefused;

/// Counts one revive of today; false when none is left.
bool TakeRevive(Call& call) {
  // The record starts over at the first request of a new day. With 4 used one more is granted and
  // used becomes 5; with 5 used it is refused.
  Json& revives = call.account.state["revives"];
  const int64_t today = call.Today();
  if (!revives.is_object() || revives.value("day", int64_t{-1}) != today) {
    revives = {{"day", today}, {"used", 0}};
  }
  if (revives["used"].get<int>() >= kRevivesADay) {
    return false;
  }
  revives["used"] = revives["used"].get<int>() + 1;
  return true;
}

// Call it after TakeRevive, which makes the record that it reads.
int RevivesLeft(const Call& call) {
  return kRevivesADay - call.account.state["revives"]["used"].get<int>();
}

Answer ReviveByCoin(Call& call) {
  Goods goods(call);
  // The coin is looked at first, so a player without one does not lose a revive of the day.
  if (goods.Held(kReviveCoin) <= 0 || !TakeRevive(call)) {
    return {.status = kRefused};
  }
  goods.Take(kReviveCoin, 1);
  Answer answer{.data = {{"reviveAliensNum", RevivesLeft(call)}}};
  goods.Settle(answer.before);
  return answer;
}

Answer ReviveByAd(Call& call) {
  if (!TakeRevive(call)) {
    return {.status = kRefused};
  }
  return {.data = {{"reviveAliensNum", RevivesLeft(call)}}};
}

/// "0|2,2|1": two of the first choice and one of the third.
std::vector<std::pair<size_t, int>> Choices(const std::string& param) {
  std::vector<std::pair<size_t, int>> choices;
  size_t start = 0;
  while (start < param.size()) {
    const size_t end = std::min(param.find(',', start), param.size());
    const std::string_view entry = std::string_view(param).substr(start, end - start);
    const size_t bar = entry.find('|');
    if (bar == std::string_view::npos) {
      throw Error("the choice '{}' has no count", entry);
    }
    // A negative index turns into a huge size_t here, which UsePack's bounds check then refuses.
    choices.emplace_back(static_cast<size_t>(Parse<int>(entry.substr(0, bar))), Parse<int>(entry.substr(bar + 1)));
    start = end + 1;
  }
  return choices;
}

Answer UsePack(Call& call, const cfg::Tables& tables) {
  const int packId = call.body.at("itemId").get<int>();
  const int amount = call.body.at("amount").get<int>();
  const cfg::Item& pack = tables.TbItem[packId];
  Goods goods(call);
  if (amount <= 0 || amount > goods.Held(packId) || pack.Para1.empty()) {
    return {.status = kRefused};
  }
  // The pack's reward row lists what can be chosen, one entry a choice.
  const GameTool::IntRows entries = GameTool::ConvertStringTo2DArray1(tables.TbReward[Parse<int>(pack.Para1)].Content);
  int chosen = 0;
  for (const auto& [index, count] : Choices(call.body.value("param", ""))) {
    if (index >= entries.size() || entries[index].size() < 2 || count <= 0) {
      return {.status = kRefused};
    }
    goods.Add(entries[index][0], static_cast<int64_t>(entries[index][1]) * count);
    chosen += count;
  }
  // Each pack opened needs one choice: "0|2,2|1" makes 2 + 1 = 3 and passes only with an amount of
  // 3.
  if (chosen != amount) {
    return {.status = kRefused};
  }
  goods.Take(packId, amount);
  Answer answer{.data = {{"rewardResult", goods.Reward()}}};
  goods.Settle(answer.before);
  return answer;
}

}  // namespace

void AddBattleRules(GameRules& rules) {
  const cfg::Tables& tables = rules.Tables();
  rules.Handle(kRevive, ReviveByCoin);
  rules.HandleType(kFreeGift, kReviveByAd, ReviveByAd);
  // The handler holds the tables by reference, so they have to outlive it.
  rules.Handle(kItemUse, [&tables](Call& call) { return UsePack(call, tables); });
}

}  // namespace velmarsk::devserver
