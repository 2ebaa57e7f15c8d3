/*
 * Runs the activities that begin with an account: lists them, gives out their rewards and moves
 * the challenge's tasks. RunningActivities pairs the content's activities with the account's
 * records in state["activities"], and the handlers and CountActivities start from its list.
 * CountActivities raises a task's num until it is claimable, ClaimTarget marks it claimed and adds
 * its points, and ClaimChest compares those points with a chest's threshold. The list holds raw
 * pointers into the account's state, so it is built anew for each call and must not be used after
 * that state gains members.
 */
#include "devserver/ActivityRules.h"

#include <algorithm>
#include <string>

#include "Game/Tools/GameToolCells.h"
#include "devserver/Goods.h"
#include "devserver/Play.h"

namespace velmarsk::devserver {
namespace {

constexpr int kActivities = 841;
constexpr int kClaimTarget = 842;
constexpr int kClaimChest = 843;
constexpr int kTargetPush = 10901;
/// The seven-day challenge's activity type, as the game tells them apart; the rookie sign-in's is 1.
constexpr int kSevenDays = 2;

// The three states are stored in the challenge's records and sent to the game, so a changed value
// would also change the meaning of records already saved. The sign-in stores claimed ids instead.
constexpr int kUnfinished = 0;
constexpr int kClaimable = 1;
constexpr int kClaimed = 2;
constexpr int kRefused = GameRules::kRefused;

/// An activity of the server's content: {"id", "type", "days", "targets": [...]}, and for the seven-day challenge its
/// chests, "threshold|rewardId,...", the last entry the bar's end.
struct Running {
  const Json* content = nullptr;
  /// The account's record of it: {"claimed": [target ids]} for the sign-in, {"points", "chests": {number: 2},
  /// "targets": {id: {"num", "state"}}} for the challenge.
  Json* record = nullptr;
  int64_t beginTime = 0;
  int64_t endTime = 0;
  /// Days since it began, from 0.
  int day = 0;
};

/// The activities of the server's content that run for the account now, each with the account's record of it.
std::vector<Running> RunningActivities(Call& call) {
  Json& records = call.account.state["activities"];
  if (!records.is_object()) {
    records = Json::object();
  }
  // They begin on the day that the account was made.
  const int64_t firstDay = DayOf(call.account.state.value("regTime", call.now));
  // The end is the first second outside the run: begun on day 100 with 7 days, an activity runs on
  // days 100 to 106 and is over at the start of day 107. Without "days" it runs for 7.
  const auto endOf = [&](const Json& activity) { return (firstDay + activity.value("days", 7)) * kSecondsPerDay; };
  for (const Json& activity : call.Content("activities")) {
    const std::string id = std::to_string(activity.at("id").get<int>());
    // An existing record is left as it is, so progress survives further calls; a new one gets the
    // empty members that the functions below read without checking.
    if (call.now < endOf(activity) && !records.contains(id)) {
      records[id] = activity.at("type").get<int>() == kSevenDays
                        ? Json{{"points", 0}, {"chests", Json::object()}, {"targets", Json::object()}}
                        : Json{{"claimed", Json::array()}};
    }
  }
  // Only once every record is made, since a new member moves the others.
  std::vector<Running> running;
  for (const Json& activity : call.Content("activities")) {
    const int64_t endTime = endOf(activity);
    if (call.now >= endTime) {
      continue;
    }
    const std::string id = std::to_string(activity.at("id").get<int>());
    // Writes through record land straight in the account's state. An account made on day 100 that
    // calls on day 102 has day 2.
    running.push_back({.content = &activity,
                       .record = &records[id],
                       .beginTime = firstDay * kSecondsPerDay,
                       .endTime = endTime,
                       .day = static_cast<int>(call.Today() - firstDay)});
  }
  return running;
}

// The pointer is into the caller's vector and is good only while that lives; null means that the
// activity is unknown or over.
Running* Find(std::vector<Running>& running, int id) {
  const auto found =
      std::ranges::find_if(running, [id](const Running& one) { return one.content->at("id").get<int>() == id; });
  return found == running.end() ? nullptr : &*found;
}

const Json* TargetOf(const Running& activity, int targetId) {
  for (const Json& target : activity.content->at("targets")) {
    if (target.at("id").get<int>() == targetId) {
      return &target;
    }
  }
  return nullptr;
}

/// A day of the sign-in: claimable from its day on, until it is claimed.
int SignInState(const Running& activity, const Json& target) {
  // The sign-in's days count from 1 and activity.day from 0: on activity.day 2, days 1 to 3 can be
  // claimed and day 4 is unfinished. A missed day stays claimable while the activity runs, and the
  // order of claims is free.
  const Json& claimed = (*activity.record)["claimed"];
  if (std::ranges::find(claimed, target.at("id")) != claimed.end()) {
    return kClaimed;
  }
  return target.at("day").get<int>() <= activity.day + 1 ? kClaimable : kUnfinished;
}

/// A challenge task's {"num", "state"}.
Json& TaskRecord(const Running& activity, const Json& target) {
  // Records are made on first use, so a task added to the content later starts at 0 for old
  // accounts. Making one can move the others, so keep a returned reference only until the next
  // task's record is asked for.
  Json& targets = (*activity.record)["targets"];
  const std::string id = std::to_string(target.at("id").get<int>());
  if (!targets.contains(id)) {
    targets[id] = {{"num", 0}, {"state", kUnfinished}};
  }
  return targets[id];
}

Json SignInTargets(const Running& activity) {
  Json targets = Json::array();
  for (const Json& target : activity.content->at("targets")) {
    const int state = SignInState(activity, target);
    targets.push_back({{"id", target.at("id")},
                       {"target", target.at("day")},
                       {"rewardId", target.at("rewardId")},
                       {"num", state == kUnfinished ? 0 : 1},
                       {"state", state}});
  }
  return targets;
}

Json ChallengeTargets(const Running& activity) {
  Json targets = Json::array();
  for (const Json& target : activity.content->at("targets")) {
    const Json& record = TaskRecord(activity, target);
    targets.push_back({{"id", target.at("id")},
                       {"showDay", target.at("day")},
                       {"desc", target.value("desc", "")},
                       {"target", target.at("target")},
                       {"target1", target.value("target1", 0)},
                       {"target2", target.value("target2", 0)},
                       {"bpPoint", target.value("points", 0)},
                       {"rewardId", target.at("rewardId")},
                       {"guide", target.value("guide", 0)},
                       {"num", record["num"]},
                       {"state", record["state"]}});
  }
  return targets;
}

Json ActivityRecord(const Running& activity) {
  const int type = activity.content->at("type").get<int>();
  const bool isChallenge = type == kSevenDays;
  Json record = {{"id", activity.content->at("id")},
                 {"type", type},
                 {"beginTime", activity.beginTime},
                 {"endTime", activity.endTime},
                 // The challenge counts its days from 1, the sign-in from 0.
                 {"today", isChallenge ? activity.day + 1 : activity.day},
                 {"para1", ""},
                 {"para2", ""},
                 {"para3", isChallenge ? activity.content->value("chests", "") : ""},
                 {"atarget", isChallenge ? ChallengeTargets(activity) : SignInTargets(activity)}};
  record["extra"] = isChallenge ? Json{{"asr", (*activity.record)["points"]}, {"asrr", (*activity.record)["chests"]}}
                                : Json::object();
  return record;
}

Answer List(Call& call) {
  Answer answer;
  // The tasks show what the save holds now.
  CatchUp(call, answer.after);
  Json list = Json::array();
  for (const Running& activity : RunningActivities(call)) {
    list.push_back(ActivityRecord(activity));
  }
  answer.data = {{"alist", list}};
  return answer;
}

Json TargetPush(int aid, int tid, const Json& num, int state) {
  return {{"aid", aid}, {"tid", tid}, {"num", num}, {"state", state}};
}

Answer ClaimTarget(Call& call) {
  std::vector<Running> running = RunningActivities(call);
  const int aid = call.body.at("aid").get<int>();
  const int tid = call.body.at("tid").get<int>();
  const Running* activity = Find(running, aid);
  const Json* target = activity ? TargetOf(*activity, tid) : nullptr;
  if (!target) {
    return {.status = kRefused};
  }
  Answer answer;
  if (activity->content->at("type").get<int>() == kSevenDays) {
    Json& record = TaskRecord(*activity, *target);
    // CountActivities moves tasks whatever their day, so one can be claimable before its day
    // opens: with day 4 and activity.day 2, 4 > 3 refuses it until the next day.
    if (record["state"].get<int>() != kClaimable || target->at("day").get<int>() > activity->day + 1) {
      return {.status = kRefused};
    }
    // From here on a repeated request fails the check above, so neither the points nor the reward
    // come twice.
    record["state"] = kClaimed;
    Json& points = (*activity->record)["points"];
    points = points.get<int>() + target->value("points", 0);
    answer.before.push_back({.id = kTargetPush, .data = TargetPush(aid, tid, record["num"], kClaimed)});
  } else {
    if (SignInState(*activity, *target) != kClaimable) {
      return {.status = kRefused};
    }
    (*activity->record)["claimed"].push_back(tid);
    answer.before.push_back({.id = kTargetPush, .data = TargetPush(aid, tid, 1, kClaimed)});
  }
  // After the records change: a piece of equipment adds to the account's state.
  Goods goods(call);
  goods.AddReward(target->at("rewardId").get<int>());
  answer.data = {{"reward", goods.Reward()}};
  goods.Settle(answer.before);
  return answer;
}

/// Chest `box` (from 1) of the challenge's bar, once its points are reached.
Answer ClaimChest(Call& call) {
  std::vector<Running> running = RunningActivities(call);
  const Running* activity = Find(running, call.body.at("aid").get<int>());
  if (!activity || activity->content->at("type").get<int>() != kSevenDays) {
    return {.status = kRefused};
  }
  // With "20|501,40|502,60|0" there are three entries but two chests: box 1 needs 20 points and
  // gives reward 501, box 2 needs 40, and box 3 is refused.
  const GameTool::IntRows chests = GameTool::ConvertStringTo2DArray1(activity->content->value("chests", ""));
  const int box = call.body.at("box").get<int>();
  // Claimed chests are kept by their number as text. Points are compared, not spent, so one total
  // opens each chest whose threshold it reaches.
  Json& claimed = (*activity->record)["chests"];
  const std::string key = std::to_string(box);
  // The last entry is the bar's end, no chest.
  if (box < 1 || static_cast<size_t>(box) >= chests.size() || chests[box - 1].size() < 2 ||
      (*activity->record)["points"].get<int>() < chests[box - 1][0] || claimed.contains(key)) {
    return {.status = kRefused};
  }
  // Written before Goods touches the state; chests is a parsed copy, so its reward id can still be
  // read afterwards.
  claimed[key] = kClaimed;
  Goods goods(call);
  goods.AddReward(chests[box - 1][1]);
  Answer answer{.data = {{"reward", goods.Reward()}}};
  goods.Settle(answer.before);
  return answer;
}

}  // namespace

void CountActivities(Call& call, const std::vector<Played>& played, std::vector<Push>& pushes) {
  for (const Running& activity : RunningActivities(call)) {
    if (activity.content->at("type").get<int>() != kSevenDays) {
      continue;
    }
    for (const Json& target : activity.content->at("targets")) {
      Json& record = TaskRecord(activity, target);
      const int goal = target.at("target").get<int>();
      const int kind = target.value("kind", 0);
      bool hasMoved = false;
      // Copied for each task, because the equipment count added below depends on that task's
      // target1 and must not reach the next task.
      std::vector<Played> looked = played;
      if (kind == kEquipmentOwned) {
        looked.push_back({kEquipmentOwned, EquipmentOwned(call, target.value("target1", 0))});
      }
      for (const Played& one : looked) {
        const int64_t num = record["num"].get<int64_t>();
        // A reached kind keeps the best amount, the others add up, and both stop at the goal. With
        // goal 10 and num 7, an amount of 5 gives min(10, 12) = 10 when added, which makes the
        // task claimable, but max(7, 5) = 7 when reached, which moves nothing.
        const int64_t moved =
            std::min<int64_t>(goal, IsReached(one.kind) ? std::max(num, one.amount) : num + one.amount);
        // A claimable or claimed task no longer moves, so further play cannot turn a claimed one
        // claimable again.
        if (one.kind == kind && record["state"].get<int>() == kUnfinished && moved > num) {
          record["num"] = moved;
          record["state"] = moved >= goal ? kClaimable : kUnfinished;
          hasMoved = true;
        }
      }
      if (hasMoved) {
        pushes.push_back({.id = kTargetPush,
                          .data = TargetPush(activity.content->at("id").get<int>(), target.at("id").get<int>(),
                                             record["num"], record["state"].get<int>())});
      }
    }
  }
}

void AddActivityRules(GameRules& rules) {
  rules.Handle(kActivities, List);
  rules.Handle(kClaimTarget, ClaimTarget);
  rules.Handle(kClaimChest, ClaimChest);
}

}  // namespace velmarsk::devserver
