#include "devserver/TaskRules.h"

#include <algorithm>
#include <optional>

#include "Data/Tables.h"
#include "Engine/Base/Parse.h"
#include "devserver/Goods.h"
#include "devserver/Play.h"

namespace velmarsk::devserver {
namespace {

constexpr int kSignIn = 1702;
constexpr int kClaimTask = 1703;
constexpr int kClaimPointChest = 1704;
constexpr int kClaimAchievement = 1705;
constexpr int kFreeGift = 819;
constexpr int kSecondSignInReward = 101;
constexpr int kSecondChestReward = 102;
constexpr int kTaskPush = 20604;
constexpr int kAchievementPush = 10405;

constexpr int kDaily = 1;
constexpr int kWeekly = 2;
constexpr int kDayRow = 1;
constexpr int kChestRow = 2;
constexpr int kDaysOfSignIn = 7;

constexpr int kUnfinished = 0;
constexpr int kClaimable = 1;
constexpr int kClaimed = 2;
constexpr int kRefused = GameRules::kRefused;

/// Weeks start on Monday; the first day of the Unix clock was a Thursday.
int64_t WeekOf(int64_t day) {
  return (day + 3) / 7;
}

const char* PeriodName(int type) {
  return type == kDaily ? "daily" : "weekly";
}

std::vector<const cfg::TaskRecurringChest*> PointChests(const cfg::Tables& tables, int type) {
  std::vector<const cfg::TaskRecurringChest*> chests;
  for (const cfg::TaskRecurringChest& row : tables.TbTaskRecurringChest.DataList()) {
    if (row.Type == type) {
      chests.push_back(&row);
    }
  }
  return chests;
}

std::vector<const cfg::TaskSign*> SignRows(const cfg::Tables& tables, int type) {
  std::vector<const cfg::TaskSign*> rows;
  for (const cfg::TaskSign& row : tables.TbTaskSign.DataList()) {
    if (row.Type == type) {
      rows.push_back(&row);
    }
  }
  return rows;
}

template <typename Row>
std::optional<size_t> PositionOf(const std::vector<const Row*>& rows, int id) {
  const auto found = std::ranges::find_if(rows, [id](const Row* row) { return row->Id == id; });
  return found == rows.end() ? std::nullopt : std::optional(static_cast<size_t>(found - rows.begin()));
}

/// Entry `i` of a list of flags; an entry that is not there counts as set, so that nothing is granted for it.
int FlagAt(const Json& flags, size_t i) {
  return flags.is_array() && i < flags.size() ? flags[i].get<int>() : 1;
}

Json Zeros(size_t count) {
  return Json(std::vector<int>(count, 0));
}

/// A period's tasks as they start: {"period", "progress" (points), "received" and "doubled" (each point chest's claim
/// and second reward), "quest"}.
Json NewPeriod(const cfg::Tables& tables, int type, int64_t period) {
  Json quests = Json::array();
  for (const cfg::TaskRecurring& row : tables.TbTaskRecurring.DataList()) {
    if (row.Type == type) {
      quests.push_back({{"id", row.Id}, {"status", kUnfinished}, {"progress", 0}});
    }
  }
  const size_t chests = PointChests(tables, type).size();
  return {
      {"period", period}, {"progress", 0}, {"received", Zeros(chests)}, {"doubled", Zeros(chests)}, {"quest", quests}};
}

Json NewSignIn(const cfg::Tables& tables) {
  return {{"startTime", 0},           {"signInTime", 0},
          {"periodSignInNum", 0},     {"periodReceivedReward", Zeros(kDaysOfSignIn)},
          {"periodRewardLoopNum", 0}, {"totalSignInNum", 0},
          {"totalRewardProgress", 0}, {"totalReceivedReward", Zeros(SignRows(tables, kChestRow).size())},
          {"totalRewardLoopNum", 0}};
}

/// The first step of each kind of achievement; a later one follows from its predecessor's NextId.
Json NewAchievements(const cfg::Tables& tables) {
  std::vector<int> followers;
  for (const cfg::TaskAchieve& row : tables.TbTaskAchieve.DataList()) {
    followers.push_back(row.NextId);
  }
  Json achieves = Json::array();
  for (const cfg::TaskAchieve& row : tables.TbTaskAchieve.DataList()) {
    if (std::ranges::find(followers, row.Id) == followers.end()) {
      achieves.push_back({{"type", row.TaskType}, {"id", row.Id}, {"progress", 0}, {"status", kUnfinished}});
    }
  }
  return achieves;
}

/// A day of sign-in is counted on the first request of each day: the seven days of a cycle, then a new cycle; once
/// every sign-in chest is claimed, the chests start again with what the days claimed beyond the last one.
void SignInToday(Call& call, Json& tasks) {
  if (tasks.value("signInDay", int64_t{-1}) == call.Today()) {
    return;
  }
  tasks["signInDay"] = call.Today();
  Json& sign = tasks["signIn"];
  sign["signInTime"] = call.now;
  sign["totalSignInNum"] = sign["totalSignInNum"].get<int>() + 1;
  const int days = sign["periodSignInNum"].get<int>();
  if (days == 0 || days >= kDaysOfSignIn) {
    // "periodSignInNum" counts the days of this cycle, which the game's board shows as they are; its red dot takes
    // seven days off for each cycle in "periodRewardLoopNum", which therefore stays 0.
    sign["startTime"] = call.now;
    sign["periodSignInNum"] = 1;
    sign["periodReceivedReward"] = Zeros(kDaysOfSignIn);
    tasks["doubledDays"] = Zeros(kDaysOfSignIn);
  } else {
    sign["periodSignInNum"] = days + 1;
  }

  Json& received = sign["totalReceivedReward"];
  const auto chests = SignRows(call.tables, kChestRow);
  const bool isRoundDone = !chests.empty() && received.size() == chests.size() &&
                           std::ranges::all_of(received, [](const Json& flag) { return flag.get<int>() != 0; });
  if (isRoundDone) {
    received = Zeros(chests.size());
    tasks["doubledChests"] = Zeros(chests.size());
    sign["totalRewardProgress"] = std::max(0, sign["totalRewardProgress"].get<int>() - chests.back()->Condition);
    sign["totalRewardLoopNum"] = sign["totalRewardLoopNum"].get<int>() + 1;
  }
}

/// The account's tasks, made the first time and brought to the current day and week.
Json& Tasks(Call& call) {
  Json& tasks = call.account.state["tasks"];
  if (!tasks.is_object()) {
    tasks = {{"signIn", NewSignIn(call.tables)},
             {"doubledDays", Zeros(kDaysOfSignIn)},
             {"doubledChests", Zeros(SignRows(call.tables, kChestRow).size())},
             {"achieves", NewAchievements(call.tables)}};
  }
  // A chest added to the table since is not claimed yet.
  const size_t signChests = SignRows(call.tables, kChestRow).size();
  for (Json* flags : {&tasks["signIn"]["totalReceivedReward"], &tasks["doubledChests"]}) {
    while (flags->size() < signChests) {
      flags->push_back(0);
    }
  }
  for (const auto& [type, period] : {std::pair{kDaily, call.Today()}, std::pair{kWeekly, WeekOf(call.Today())}}) {
    Json& tasksOfPeriod = tasks[PeriodName(type)];
    if (!tasksOfPeriod.is_object() || tasksOfPeriod.value("period", int64_t{-1}) != period) {
      tasksOfPeriod = NewPeriod(call.tables, type, period);
    }
  }
  SignInToday(call, tasks);
  return tasks;
}

Json Accumulate(const Json& period, int type) {
  return {{"type", type}, {"progress", period["progress"]}, {"received", period["received"]}};
}

Json Period(const Json& period, int type) {
  return {{"accumulate", Accumulate(period, type)}, {"quest", period["quest"]}};
}

/// The kind of play that an achievement type counts.
int KindOfAchievement(const cfg::Tables& tables, int type) {
  const cfg::TaskAchieveType* row = tables.TbTaskAchieveType.GetOrDefault(type);
  return row ? row->TypeTask : 0;
}

/// Moves a record that is not reached yet on to `progress`, up to `target`; true when it moved. Reaching the target
/// makes it claimable.
bool MoveTo(Json& record, int target, int64_t progress) {
  const int64_t now = record["progress"].get<int64_t>();
  const int64_t moved = std::min<int64_t>(target, progress);
  if (record["status"].get<int>() != kUnfinished || moved <= now) {
    return false;
  }
  record["progress"] = moved;
  if (moved >= target) {
    record["status"] = kClaimable;
  }
  return true;
}

/// The second rewards of the sign-in days and of every chest, as the ad records that the login lists: "frequency" is
/// 1 while the second reward is still to be had.
Json SecondRewards(Call& call, const Json& tasks) {
  Json records = Json::array();
  const auto add = [&](int type, int key, int doubled) {
    records.push_back({{"type", type}, {"key", key}, {"frequency", doubled == 0 ? 1 : 0}, {"receiveTime", 0}});
  };
  const size_t days = std::min<size_t>(kDaysOfSignIn, SignRows(call.tables, kDayRow).size());
  for (size_t day = 1; day <= days; ++day) {
    add(kSecondSignInReward, static_cast<int>(day), FlagAt(tasks["doubledDays"], day - 1));
  }
  const auto signChests = SignRows(call.tables, kChestRow);
  for (size_t i = 0; i < signChests.size(); ++i) {
    add(kSecondSignInReward, signChests[i]->Id, FlagAt(tasks["doubledChests"], i));
  }
  for (const int type : {kDaily, kWeekly}) {
    const auto chests = PointChests(call.tables, type);
    for (size_t i = 0; i < chests.size(); ++i) {
      add(kSecondChestReward, chests[i]->Id, FlagAt(tasks[PeriodName(type)]["doubled"], i));
    }
  }
  return records;
}

void OnLogin(Call& call, Json& data) {
  Tasks(call);
  std::vector<Push> ignored;  // The login's records show what moved.
  CatchUp(call, ignored);
  const Json& tasks = Tasks(call);
  data["signIn"] = tasks["signIn"];
  data["residentQuest"] = {{"1", Period(tasks["daily"], kDaily)}, {"2", Period(tasks["weekly"], kWeekly)}};
  data["achieves"] = tasks["achieves"];
  if (!data["advertisements"].is_array()) {
    data["advertisements"] = Json::array();
  }
  for (const Json& record : SecondRewards(call, tasks)) {
    data["advertisements"].push_back(record);
  }
}

/// The reply to a claim, with its reward. The reward comes after every change to the records, since a piece of
/// equipment in it adds to the account's state.
Answer Granted(Call& call, int rewardId, Json data) {
  Goods goods(call);
  goods.AddReward(rewardId);
  data["reward"] = goods.Reward();
  Answer answer{.data = std::move(data)};
  goods.Settle(answer.before);
  return answer;
}

/// A day of the cycle (1 to 7) or a sign-in chest (its id).
Answer SignIn(Call& call) {
  Json& tasks = Tasks(call);
  Json& sign = tasks["signIn"];
  const int asked = call.body.at("specId").get<int>();
  const auto chests = SignRows(call.tables, kChestRow);
  int rewardId = 0;
  if (const std::optional<size_t> chest = PositionOf(chests, asked)) {
    Json& received = sign["totalReceivedReward"];
    if (sign["totalRewardProgress"].get<int>() < chests[*chest]->Condition || FlagAt(received, *chest) != 0) {
      return {.status = kRefused};
    }
    rewardId = Parse<int>(chests[*chest]->Reward);
    received[*chest] = 1;
  } else {
    const auto days = SignRows(call.tables, kDayRow);
    Json& received = sign["periodReceivedReward"];
    const auto day = static_cast<size_t>(asked);
    if (asked < 1 || day > std::min<size_t>(kDaysOfSignIn, days.size()) || asked > sign["periodSignInNum"].get<int>() ||
        FlagAt(received, day - 1) != 0) {
      return {.status = kRefused};
    }
    rewardId = Parse<int>(days[day - 1]->Reward);
    received[day - 1] = 1;
    sign["totalRewardProgress"] = sign["totalRewardProgress"].get<int>() + 1;
  }
  return Granted(call, rewardId, {{"signIn", sign}});
}

/// A task gives its points, which the chests of its period count.
Answer ClaimTask(Call& call) {
  Json& tasks = Tasks(call);
  const int id = call.body.at("specId").get<int>();
  for (const int type : {kDaily, kWeekly}) {
    Json& period = tasks[PeriodName(type)];
    for (Json& quest : period["quest"]) {
      if (quest["id"].get<int>() != id) {
        continue;
      }
      if (quest["status"].get<int>() != kClaimable) {
        return {.status = kRefused};
      }
      quest["status"] = kClaimed;
      period["progress"] = period["progress"].get<int>() + call.tables.TbTaskRecurring[id].Point;
      return {.data = {{"quest", quest}, {"accumulate", Accumulate(period, type)}}};
    }
  }
  return {.status = kRefused};
}

Answer ClaimPointChest(Call& call) {
  const cfg::TaskRecurringChest* row = call.tables.TbTaskRecurringChest.GetOrDefault(call.body.at("specId").get<int>());
  if (!row || (row->Type != kDaily && row->Type != kWeekly)) {
    return {.status = kRefused};
  }
  Json& period = Tasks(call)[PeriodName(row->Type)];
  const size_t position = *PositionOf(PointChests(call.tables, row->Type), row->Id);
  if (period["progress"].get<int>() < row->Point || FlagAt(period["received"], position) != 0) {
    return {.status = kRefused};
  }
  period["received"][position] = 1;
  return Granted(call, Parse<int>(row->Reward), {{"accumulate", Accumulate(period, row->Type)}});
}

/// The reward of the step reached; the kind goes on to its next step, whose progress counts from the same total.
Answer ClaimAchievement(Call& call) {
  Json& achieves = Tasks(call)["achieves"];
  const int type = call.body.at("typeId").get<int>();
  const auto found =
      std::ranges::find_if(achieves, [type](const Json& achieve) { return achieve["type"].get<int>() == type; });
  if (found == achieves.end() || (*found)["status"].get<int>() != kClaimable) {
    return {.status = kRefused};
  }
  Json& achieve = *found;
  const cfg::TaskAchieve& step = call.tables.TbTaskAchieve[achieve["id"].get<int>()];
  if (const cfg::TaskAchieve* next = step.NextId != 0 ? call.tables.TbTaskAchieve.GetOrDefault(step.NextId) : nullptr) {
    const int kind = KindOfAchievement(call.tables, type);
    const int64_t total = kind == kEquipmentOwned ? EquipmentOwned(call, next->Para2) : PlayTotal(call, kind);
    achieve["id"] = next->Id;
    achieve["progress"] = std::min<int64_t>(total, next->Para1);
    achieve["status"] = total >= next->Para1 ? kClaimable : kUnfinished;
  } else {
    achieve["status"] = kClaimed;
  }
  const Json record = {{"id", achieve["id"]}, {"progress", achieve["progress"]}, {"status", achieve["status"]}};
  Answer answer = Granted(call, Parse<int>(step.Reward), {{"achieve", record}});
  if (record["status"] == kClaimable) {
    // The game lights its dot of achievements by the push alone.
    answer.after.push_back({.id = kAchievementPush, .data = record});
  }
  return answer;
}

/// The same reward again after an ad, once for each day of a cycle and each chest of a period, once it is claimed.
Answer SecondReward(Call& call, int type) {
  Json& tasks = Tasks(call);
  const int key = call.body.at("specId").get<int>();
  Json* doubled = nullptr;
  std::string reward;
  size_t position = 0;
  if (type == kSecondSignInReward) {
    const Json& sign = tasks["signIn"];
    const auto chests = SignRows(call.tables, kChestRow);
    const auto days = SignRows(call.tables, kDayRow);
    if (const std::optional<size_t> chest = PositionOf(chests, key)) {
      if (FlagAt(sign["totalReceivedReward"], *chest) == 0) {
        return {.status = kRefused};
      }
      doubled = &tasks["doubledChests"];
      position = *chest;
      reward = chests[*chest]->Reward;
    } else if (key >= 1 && static_cast<size_t>(key) <= std::min<size_t>(kDaysOfSignIn, days.size())) {
      position = static_cast<size_t>(key) - 1;
      if (FlagAt(sign["periodReceivedReward"], position) == 0) {
        return {.status = kRefused};
      }
      doubled = &tasks["doubledDays"];
      reward = days[position]->Reward;
    }
  } else if (const cfg::TaskRecurringChest* row = call.tables.TbTaskRecurringChest.GetOrDefault(key);
             row && (row->Type == kDaily || row->Type == kWeekly)) {
    Json& period = tasks[PeriodName(row->Type)];
    position = *PositionOf(PointChests(call.tables, row->Type), row->Id);
    if (FlagAt(period["received"], position) == 0) {
      return {.status = kRefused};
    }
    doubled = &period["doubled"];
    reward = row->Reward;
  }
  if (!doubled || FlagAt(*doubled, position) != 0) {
    return {.status = kRefused};
  }
  (*doubled)[position] = 1;
  const Json record = {{"type", type}, {"key", key}, {"frequency", 0}, {"receiveTime", call.now}};
  return Granted(call, Parse<int>(reward), {{"advertisement", record}});
}

}  // namespace

void CountTasks(Call& call, const std::vector<Played>& played, std::vector<Push>& pushes) {
  Json& tasks = Tasks(call);
  Json moved = Json::array();
  for (const int type : {kDaily, kWeekly}) {
    for (Json& quest : tasks[PeriodName(type)]["quest"]) {
      const cfg::TaskRecurring* row = call.tables.TbTaskRecurring.GetOrDefault(quest["id"].get<int>());
      // What is owned is looked at afresh each time.
      bool hasMoved =
          row && row->Condition == kEquipmentOwned && MoveTo(quest, row->Para1, EquipmentOwned(call, row->Para2));
      for (const Played& one : played) {
        if (row && row->Condition == one.kind) {
          const int64_t progress = quest["progress"].get<int64_t>();
          hasMoved = MoveTo(quest, row->Para1, IsReached(one.kind) ? one.amount : progress + one.amount) || hasMoved;
        }
      }
      if (hasMoved) {
        moved.push_back(quest);
      }
    }
  }
  if (!moved.empty()) {
    pushes.push_back({.id = kTaskPush, .data = {{"quest", moved}}});
  }
  for (Json& achieve : tasks["achieves"]) {
    const cfg::TaskAchieve* step = call.tables.TbTaskAchieve.GetOrDefault(achieve["id"].get<int>());
    const int kind = KindOfAchievement(call.tables, achieve["type"].get<int>());
    const bool isPlayed = std::ranges::any_of(played, [kind](const Played& one) { return one.kind == kind; });
    // Achievements count the whole total, which the play has already joined.
    const bool hasMoved =
        step && (kind == kEquipmentOwned ? MoveTo(achieve, step->Para1, EquipmentOwned(call, step->Para2))
                                         : isPlayed && MoveTo(achieve, step->Para1, PlayTotal(call, kind)));
    if (hasMoved) {
      pushes.push_back(
          {.id = kAchievementPush,
           .data = {{"id", achieve["id"]}, {"progress", achieve["progress"]}, {"status", achieve["status"]}}});
    }
  }
}

void AddTaskRules(GameRules& rules) {
  rules.AddLoginPart(OnLogin);
  rules.Handle(kSignIn, SignIn);
  rules.Handle(kClaimTask, ClaimTask);
  rules.Handle(kClaimPointChest, ClaimPointChest);
  rules.Handle(kClaimAchievement, ClaimAchievement);
  rules.HandleType(kFreeGift, kSecondSignInReward, [](Call& call) { return SecondReward(call, kSecondSignInReward); });
  rules.HandleType(kFreeGift, kSecondChestReward, [](Call& call) { return SecondReward(call, kSecondChestReward); });
}

}  // namespace velmarsk::devserver
