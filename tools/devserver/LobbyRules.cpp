/*
 * Answers the lobby's requests for battle states, chapter and daily boxes, and patrol earnings.
 * Each claim is checked against the account's state and the game's save, marked in the state, and
 * paid through Goods, whose pushes go before the reply. A broken rule returns the refused status,
 * while a malformed request throws; in both cases GameRules puts the state back. Daily records
 * renew themselves when they are first touched on a new UTC day, so handlers go through
 * DailyState, DailyRecord or PatrolState before they read them.
 */
#include "devserver/LobbyRules.h"

#include <algorithm>

#include "Data/Tables.h"
#include "Engine/Base/Error.h"
#include "Engine/Base/Parse.h"
#include "Game/Tools/GameToolCells.h"
#include "devserver/DailyAds.h"
#include "devserver/Goods.h"

namespace velmarsk::devserver {
namespace {

constexpr int kChapterState = 400;
constexpr int kChapterReward = 890;
constexpr int kDailyBox = 1809;
constexpr int kPatrol = 1807;
constexpr int kQuickPatrol = 1808;
constexpr int kFreeGift = 819;
constexpr int kQuickPatrolByAd = 6;

constexpr int kChapterBattles = 1;
constexpr int kGoldBattles = 3;
constexpr int kDailyBattles = 4;

constexpr int kDailyBoxesConfig = 904;
constexpr int kLongestPatrolConfig = 202;
constexpr int kQuickPatrolConfig = 203;
constexpr int kPatrolAdsConfig = 204;
constexpr int kQuickPatrolCostsConfig = 205;

constexpr int kRefused = GameRules::kRefused;
// Both the least time away that can be claimed and the step in which gold and experience are
// counted.
constexpr int64_t kShortestPatrol = 600;
constexpr int kDailyDifficulties = 3;

/// The member of the account's state that is counted afresh each day, made or renewed as needed.
Json& DailyState(Call& call, const char* name, const Json& fresh) {
  Json& state = call.account.state;
  // A record without a day counts as day -1 and is renewed. Yesterday's {"maxPassDiff": 3,
  // "receivedReward": [1, 1, 0]} becomes 3 with [0, 0, 0] today.
  if (!state.contains(name) || state[name].value("day", int64_t{-1}) != call.Today()) {
    Json renewed = state.contains(name) ? state[name] : fresh;
    for (const auto& [key, value] : fresh.items()) {
      if (key != "maxPassDiff") {
        renewed[key] = value;  // What a day counts starts again; what has been won stays.
      }
    }
    renewed["day"] = call.Today();
    state[name] = renewed;
  }
  return state[name];
}

// Renews the record for today as a side effect, and returns a copy without the day that only the
// server uses.
Json DailyRecord(Call& call) {
  const Json fresh = {{"maxPassDiff", 1}, {"receivedReward", Json::array({0, 0, 0})}};
  const Json& daily = DailyState(call, "daily", fresh);
  return {{"maxPassDiff", daily["maxPassDiff"]}, {"receivedReward", daily["receivedReward"]}};
}

Answer ChapterState(Call& call, const cfg::Tables& tables) {
  switch (call.body.value("battleType", 0)) {
    case kChapterBattles:
      return {.data = {{"battleLevelMain",
                        {{"battleId", call.profile.chapter},
                         {"levelReward", call.account.state.value("chapterRewards", Json::array())}}}}};
    case kGoldBattles: {
      const Json& gold = DailyState(call, "goldChallenge", {{"num", 0}});
      // This record goes as JSON text in a string, unlike the objects of the other two battle
      // types.
      return {.data = {{"battleGold", Json{{"num", gold["num"]}}.dump()}}};
    }
    case kDailyBattles: {
      const auto rows = tables.TBPlaychallengeDaily.DataList();
      if (rows.empty()) {
        throw Error("there is no daily challenge");
      }
      // The challenges take turns by UTC day: with 7 rows, day 20000 leaves a remainder of 1 and
      // gives the second row.
      const auto index = static_cast<size_t>(call.Today() % static_cast<int64_t>(rows.size()));
      return {.data = {{"todayBattleId", rows[index].Id}, {"battleDaily", DailyRecord(call)}}};
    }
    default:
      throw Error("no battles of type {}", call.body.value("battleType", 0));
  }
}

Answer ClaimChapter(Call& call, const cfg::Tables& tables) {
  const int chapter = call.body.at("battleId").get<int>();
  Json& claimed = call.account.state["chapterRewards"];
  if (!claimed.is_array()) {
    claimed = Json::array();
  }
  // Only a chapter that has been won, once, and in their order.
  const int next = 1 + static_cast<int>(claimed.size());
  // With two chapters claimed and the save at chapter 4, only chapter 3 passes. Chapter 4 must
  // then wait until the save shows 5.
  if (chapter != next || chapter >= call.profile.chapter) {
    return {.status = kRefused};
  }
  Goods goods(call);
  // Only the first box of the list is paid; a chapter with an empty list is still marked as
  // claimed, so that the next one can follow.
  const std::vector<int> boxes = GameTool::ConvertStringTo1DArray1(tables.TBPlayLevelMain[chapter].ChapterReward);
  if (!boxes.empty()) {
    goods.AddReward(boxes.front());
  }
  // Marked before the answer is built, so that "levelReward" already lists this chapter.
  claimed.push_back(chapter);
  Answer answer{.data = {{"reward", goods.Reward()},
                         {"battleLevelMain", {{"battleId", call.profile.chapter}, {"levelReward", claimed}}}}};
  goods.Settle(answer.before);
  return answer;
}

Answer ClaimDailyBox(Call& call, const cfg::Tables& tables) {
  const Json& asked = call.body.at("diffIds");
  if (!asked.is_array() || asked.size() != 1) {
    throw Error("one difficulty at a time");
  }
  const int difficulty = asked[0].get<int>();
  // Called for its renewal: without it, the first claim after midnight would be checked against
  // yesterday's boxes.
  DailyRecord(call);
  Json& daily = call.account.state["daily"];
  // The range is checked first, because difficulty - 1 indexes the array of three in the last
  // condition.
  if (difficulty < 1 || difficulty > kDailyDifficulties || difficulty > daily["maxPassDiff"].get<int>() ||
      daily["receivedReward"][difficulty - 1] != 0) {
    return {.status = kRefused};
  }
  const std::vector<int> boxes = GameTool::ConvertStringTo1DArray1(Constant(tables, kDailyBoxesConfig));
  Goods goods(call);
  // A configured list that is too short makes at() throw, and the request then changes nothing.
  goods.AddReward(boxes.at(static_cast<size_t>(difficulty - 1)));
  daily["receivedReward"][difficulty - 1] = 1;
  Answer answer{.data = {{"reward", goods.Reward()}, {"battleDaily", DailyRecord(call)}}};
  goods.Settle(answer.before);
  return answer;
}

/// The patrol's earnings for so many seconds at the current chapter's rates; `byTens` earns gold and experience by the
/// ten minutes, as the patrol window estimates them, and the rest by the hour.
Answer PatrolReward(Call& call, const cfg::Tables& tables, int64_t seconds, bool byTens) {
  const cfg::BattleLevelMainIdle& rates = tables.TbBattleLevelMainIdle[call.profile.chapter];
  // A cell is "id|rate", or a bare rate that stands for experience: "1|120" is 120 gold an hour.
  const auto rate = [](const std::string& cell) {
    const size_t bar = cell.find('|');
    return bar == std::string::npos ? std::pair{Goods::kExperience, Parse<float>(cell)}
                                    : std::pair{Parse<int>(cell.substr(0, bar)), Parse<float>(cell.substr(bar + 1))};
  };
  const int64_t hours = seconds / 3600;
  const int64_t tens = seconds / kShortestPatrol;  // Only whole ten minutes count.
  // For 5,400 seconds, nine tens make 1.5 hours, so a rate of 120 gives 180; by whole hours it
  // gives 120.
  const float goldHours = byTens ? static_cast<float>(tens) / 6 : static_cast<float>(hours);
  Goods goods(call);
  const auto [goldId, goldRate] = rate(rates.IdleGold);
  goods.Add(goldId, static_cast<int64_t>(goldRate * goldHours));
  const int exp = static_cast<int>(static_cast<float>(rates.IdleExp) * goldHours);
  // These count whole hours in either mode, and the product is cut to a whole number: 0.5 an hour
  // for 3 hours gives 1, and for 1 hour nothing.
  for (const std::string* cell : {&rates.IdleDna, &rates.IdlePaper, &rates.IdleEqu}) {
    const auto [id, perHour] = rate(*cell);
    goods.Add(id, static_cast<int64_t>(perHour * static_cast<float>(hours)));
  }
  Answer answer{
      .data = {{"reward", goods.Reward()}, {"exp", exp}, {"levelExp", LevelExpAfter(tables, call.profile, exp)}}};
  goods.Settle(answer.before);
  return answer;
}

Json& PatrolState(Call& call) {
  Json& state = call.account.state;
  if (!state.contains("userIdle")) {
    // A first patrol counts from the account's registration, or from now when no such time is
    // kept.
    state["userIdle"] = {{"lastReceiveTime", state.value("regTime", call.now)}, {"quickTimes", 0}};
  }
  Json& idle = state["userIdle"];
  // Only the quick patrols start again with the day; the time of the last claim stays, so a patrol
  // can run past midnight.
  if (idle.value("day", int64_t{-1}) != call.Today()) {
    idle["quickTimes"] = 0;
    idle["day"] = call.Today();
  }
  return idle;
}

// The reply has a time for each kind of goods, but the account keeps one, because a claim collects
// them all together.
Json PatrolRecord(const Json& idle) {
  return {{"lastReceiveTime", idle["lastReceiveTime"]}, {"quickTimes", idle["quickTimes"]},
          {"goldTime", idle["lastReceiveTime"]},        {"expTime", idle["lastReceiveTime"]},
          {"dnaTime", idle["lastReceiveTime"]},         {"paperTime", idle["lastReceiveTime"]},
          {"equTime", idle["lastReceiveTime"]}};
}

Answer ClaimPatrol(Call& call, const cfg::Tables& tables) {
  Json& idle = PatrolState(call);
  const int64_t away = call.now - idle["lastReceiveTime"].get<int64_t>();
  if (away < kShortestPatrol) {
    return {.status = kRefused};
  }
  // Time away beyond the configured limit earns nothing.
  Answer answer = PatrolReward(call, tables, std::min<int64_t>(away, IntConstant(tables, kLongestPatrolConfig)), true);
  // The clock starts again from now, so a part of ten minutes is not carried over: a claim after
  // 1,500 seconds pays gold for 1,200.
  idle["lastReceiveTime"] = call.now;
  answer.data["userIdle"] = PatrolRecord(idle);
  return answer;
}

Answer QuickPatrol(Call& call, const cfg::Tables& tables) {
  Json& idle = PatrolState(call);
  // A part for each quick patrol of the day, the first the price; the game takes the energy once the patrol is granted.
  const std::vector<int> prices = GameTool::ConvertStringTo1DArray1(Constant(tables, kQuickPatrolCostsConfig));
  // The number of prices is also the day's limit. An empty list refuses here, before front() is
  // reached, and a save without an energy value passes the price check.
  if (idle["quickTimes"].get<size_t>() >= prices.size() ||
      call.profile.energy.value_or(prices.front()) < prices.front()) {
    return {.status = kRefused};
  }
  // Counted before the reward is worked out; if that throws, GameRules restores the count with the
  // rest of the state.
  idle["quickTimes"] = idle["quickTimes"].get<int>() + 1;
  return PatrolReward(call, tables, IntConstant(tables, kQuickPatrolConfig), false);
}

Answer QuickPatrolByAd(Call& call, const cfg::Tables& tables) {
  // Ads have a limit of their own, and this path leaves "quickTimes" alone; the earnings are those
  // of a paid quick patrol.
  if (!CountAd(call, kQuickPatrolByAd, IntConstant(tables, kPatrolAdsConfig))) {
    return {.status = kRefused};
  }
  return PatrolReward(call, tables, IntConstant(tables, kQuickPatrolConfig), false);
}

}  // namespace

void AddLobbyRules(GameRules& rules) {
  // The handlers keep a reference to these tables, which must live as long as the rules do.
  const cfg::Tables& tables = rules.Tables();
  rules.AddLoginPart([](Call& call, Json& data) { data["userIdle"] = PatrolRecord(PatrolState(call)); });
  rules.Handle(kChapterState, [&tables](Call& call) { return ChapterState(call, tables); });
  rules.Handle(kChapterReward, [&tables](Call& call) { return ClaimChapter(call, tables); });
  rules.Handle(kDailyBox, [&tables](Call& call) { return ClaimDailyBox(call, tables); });
  rules.Handle(kPatrol, [&tables](Call& call) { return ClaimPatrol(call, tables); });
  rules.Handle(kQuickPatrol, [&tables](Call& call) { return QuickPatrol(call, tables); });
  // This request serves several things told apart by "type", so only this type is taken here.
  rules.HandleType(kFreeGift, kQuickPatrolByAd, [&tables](Call& call) { return QuickPatrolByAd(call, tables); });
}

}  // namespace velmarsk::devserver
