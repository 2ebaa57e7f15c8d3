#include "devserver/ProgressRules.h"

#include <array>
#include <set>

#include <fmt/format.h>

#include "Data/Tables.h"
#include "devserver/GameRules.h"

namespace velmarsk::devserver {
namespace {

constexpr int kActivities = 841;
constexpr int kMails = 921;
constexpr int kRankTasks = 1707;
constexpr int kDaily = 1;
constexpr int kWeekly = 2;
constexpr int kSignInChest = 2;
constexpr int kDaysOfSignIn = 7;

/// A new account's period of tasks: each task a step along, none done yet.
Json NewTasks(const cfg::Tables& tables, int type) {
  Json quests = Json::array();
  for (const cfg::TaskRecurring& row : tables.TbTaskRecurring.DataList()) {
    if (row.Type == type) {
      const int target = row.Para1;
      const int progress = std::min(1, target);
      quests.push_back({{"id", row.Id}, {"status", progress >= target && target > 0 ? 1 : 0}, {"progress", progress}});
    }
  }
  int chests = 0;
  for (const cfg::TaskRecurringChest& row : tables.TbTaskRecurringChest.DataList()) {
    chests += row.Type == type ? 1 : 0;
  }
  return {{"accumulate", {{"type", type}, {"progress", 0}, {"received", Json::array()}}},
          {"quest", quests},
          {"chests", chests}};
}

Json NewAchievements(const cfg::Tables& tables) {
  // The first step of each kind; a later step follows from its predecessor's NextId.
  std::set<int> followers;
  for (const cfg::TaskAchieve& row : tables.TbTaskAchieve.DataList()) {
    followers.insert(row.NextId);
  }
  Json achieves = Json::array();
  for (const cfg::TaskAchieve& row : tables.TbTaskAchieve.DataList()) {
    if (!followers.contains(row.Id)) {
      achieves.push_back({{"type", row.TaskType}, {"id", row.Id}, {"progress", 0}, {"status", 0}});
    }
  }
  return achieves;
}

Json NewSignIn(const cfg::Tables& tables, int64_t now) {
  Json chests = Json::array();
  for (const cfg::TaskSign& row : tables.TbTaskSign.DataList()) {
    if (row.Type == kSignInChest) {
      chests.push_back(0);
    }
  }
  return {{"startTime", now},         {"signInTime", now},
          {"periodSignInNum", 1},     {"periodReceivedReward", Json(std::vector<int>(kDaysOfSignIn, 0))},
          {"periodRewardLoopNum", 0}, {"totalSignInNum", 1},
          {"totalRewardProgress", 1}, {"totalReceivedReward", chests},
          {"totalRewardLoopNum", 0}};
}

/// What a new account finds in its mailbox: a welcome with gifts, and word of the last upkeep.
constexpr std::array kWelcomeMails = {1, 2};

Json NewMails(const cfg::Tables& tables, int64_t now) {
  Json mails = Json::array();
  for (const int id : kWelcomeMails) {
    const cfg::Mail* found = tables.TBMail.GetOrDefault(id);
    if (!found) {
      continue;
    }
    const cfg::Mail& row = *found;
    mails.push_back({{"id", fmt::format("mail-{}", row.Id)},
                     {"mailType", row.Type},
                     {"xmlId", row.Id},
                     {"sendTime", now},
                     {"status", 0},
                     {"rewardId", row.Reward},
                     {"rewardStatus", 0}});
  }
  return mails;
}

/// Makes what a new account starts with, the first time it is asked for.
Json& Progress(Call& call, const cfg::Tables& tables) {
  Json& state = call.account.state;
  if (!state.contains("progress")) {
    state["progress"] = {{"signIn", NewSignIn(tables, call.now)},
                         {"daily", NewTasks(tables, kDaily)},
                         {"weekly", NewTasks(tables, kWeekly)},
                         {"achieves", NewAchievements(tables)}};
  }
  if (!state.contains("mails")) {
    state["mails"] = NewMails(tables, call.now);
  }
  return state["progress"];
}

Json Period(const Json& tasks) {
  return {{"accumulate", tasks["accumulate"]}, {"quest", tasks["quest"]}};
}

void OnLogin(Call& call, const cfg::Tables& tables, Json& data) {
  const Json& progress = Progress(call, tables);
  data["signIn"] = progress["signIn"];
  data["residentQuest"] = {{"1", Period(progress["daily"])}, {"2", Period(progress["weekly"])}};
  data["achieves"] = progress["achieves"];
  // No one plays the ranks here, so no rank task has been reached or claimed.
  data["userServerRanks"] = Json::array();
}

Answer MailList(Call& call, const cfg::Tables& tables) {
  Progress(call, tables);
  const int type = call.body.at("mailType").get<int>();
  Json mails = Json::array();
  for (const Json& mail : call.account.state["mails"]) {
    if (mail["mailType"] == type && !mail.value("deleted", false)) {
      mails.push_back(mail);
    }
  }
  const auto count = mails.size();
  return {.data = {{"mails", std::move(mails)}, {"mailType", type}, {"count", count}}};
}

}  // namespace

void AddProgressRules(GameRules& rules) {
  const cfg::Tables& tables = rules.Tables();
  rules.AddLoginPart([&tables](Call& call, Json& data) { OnLogin(call, tables, data); });
  // No activity runs on this server, and no one on it has reached a rank goal yet.
  rules.Handle(kActivities, [](Call&) { return Answer{.data = {{"alist", Json::array()}}}; });
  rules.Handle(kRankTasks, [](Call&) { return Answer{.data = {{"ranks", Json::array()}}}; });
  rules.Handle(kMails, [&tables](Call& call) { return MailList(call, tables); });
}

}  // namespace velmarsk::devserver
