/*
 * Keeps the player's sign-in, daily, weekly and achievement progress, and turns server data into
 * the lists and counts that the task pages show. Init takes a login whole or leaves the last
 * model; afterwards the Get methods and SignInDay send claims, and their reply handlers update the
 * model, send events and show the reward. Chest states are worked out from progress and claim
 * lists, so a new record must be stored before its chests are judged. A refused claim leaves the
 * model as it was.
 */
#include "Game/UI/Task/TaskController.h"

#include <algorithm>

#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Engine/Base/Log.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/ServerRecords.h"
#include "Game/UI/Item/CommonRewardPopBase.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

using GameDefine::TaskState;

constexpr int kDaysPerCycle = 7;
// The Type of the TbTaskSign rows that are chests. The next two are types of TbTaskRecurringChest
// rows, while kDaily and kWeekly are types of a period, as in TAccumulate.
constexpr int kSignChestRow = 2;
constexpr int kDailyChestRow = 1;
constexpr int kWeeklyChestRow = 2;
constexpr int kDaily = 1;
constexpr int kWeekly = 2;
/// The member of "residentQuest" that holds the daily tasks; any other holds the weekly ones.
constexpr std::string_view kDailyQuestMember = "1";

/// Reached, then claimed or not. A list of claims that is too short leaves the rest unclaimed.
TaskState ChestState(int progress, int condition, const std::vector<int>& received, size_t index) {
  // With condition 5, progress 4 is unfinished. Progress 5 with claims {1, 0} is claimed at index
  // 0, and unclaimed at index 1 and also at index 2, which the list does not reach.
  if (progress < condition) {
    return TaskState::UNFINISH;
  }
  return index < received.size() && received[index] != 0 ? TaskState::CLAIMED : TaskState::UNCLAIMED;
}

/// The entries that are ready to claim. Counted afresh after each change: stepping a counter went below 0 when a new
/// day turned claimed entries back to unfinished.
template <class Entries, class State>
int CountClaimable(const Entries& entries, State state) {
  return static_cast<int>(std::ranges::count(entries, TaskState::UNCLAIMED, state));
}

bool IsSignInToClaim(const TSignIn& signIn) {
  // Days reached in the current cycle: 10 sign-ins less one rewarded loop of 7 leave 3, so the
  // first three days are checked. With 9 sign-ins and no rewarded loop the result is 9, and the
  // loop stops at 7.
  const int reached = signIn.periodSignInNum - kDaysPerCycle * signIn.periodRewardLoopNum;
  const auto& claimed = signIn.periodReceivedReward;
  for (int day = 0; day < std::min(reached, kDaysPerCycle); ++day) {
    // A day that the list does not reach has not been claimed.
    if (day >= std::ssize(claimed) || claimed[day] == 0) {
      return true;
    }
  }
  return false;
}

/// A period of "residentQuest": its points and claims must read, while a quest that does not is logged and skipped.
/// A period without quests has none.
TDailyWeeklyData ReadPeriod(const Json& period) {
  if (!period.is_object()) {
    throw Error("a period of the login's residentQuest is no object");
  }
  TDailyWeeklyData data{.accumulate = JsonTool::MemberOr<TAccumulate>(period, "accumulate")};
  if (const Json& quests = JsonTool::Member(period, "quest"); !quests.is_null()) {
    GameTool::ForEachRecord("quest", quests,
                            [&](const Json& quest) { data.quest.push_back(JsonTool::Read<TQuestElement>(quest)); });
  }
  return data;
}

/// A refusal may still carry a body, and that is no news: the claim did not happen.
bool IsAccepted(const ISocketPack& pack) {
  // A reply without a status counts as accepted, the same as status 0.
  return pack.s.value_or(0) == 0;
}

// The event carries no counts, so the model must be up to date before it is sent.
void AnnounceRedDots() {
  EventCenter::Instance().Emit(EventId::DAILY_WEEKLY_TASK_MAINUI_RED_DOT);
}

/// A reply's reward, which applies the gold and diamonds and shows the window.
void ShowReward(const Json& body) {
  // A reply without a reward opens no window.
  if (const Json& reward = JsonTool::Member(body, "reward"); !reward.is_null()) {
    CommonRewardPopBase::ShowView(reward);
  }
}

}  // namespace

void TaskController::Init(const Json& signIn, const Json& residentQuest, const Json& achieves) {
  // All three parts are needed: taking just some would mix this login with the last one.
  if (signIn.is_null() || residentQuest.is_null() || achieves.is_null()) {
    Log::Warning("the login brings no {}, so the tasks stay as they were",
                 signIn.is_null() ? "signIn" : (residentQuest.is_null() ? "residentQuest" : "achieves"));
    return;
  }
  Guard("the tasks kept their last login, for this one's data", [&] { TakeLogin(signIn, residentQuest, achieves); });
}

void TaskController::TakeLogin(const Json& signIn, const Json& residentQuest, const Json& achieves) {
  // Everything is read and built before anything changes, so that a bad login leaves the last one's model whole.
  if (!signIn.is_object()) {
    throw Error("the login's signIn is no object");
  }
  auto signInRecord = JsonTool::Read<TSignIn>(signIn);
  if (!residentQuest.is_object()) {
    throw Error("the login's residentQuest is no object");
  }
  // The optionals tell a missing period from one that has no quests. A login with just the member
  // "1" leaves weekly unset and is refused below, while an empty quest list passes.
  std::optional<TDailyWeeklyData> daily;
  std::optional<TDailyWeeklyData> weekly;
  for (const auto& [name, period] : residentQuest.items()) {
    (name == kDailyQuestMember ? daily : weekly) = ReadPeriod(period);
  }
  if (!daily || !weekly) {
    throw Error("the login's residentQuest lacks the {} tasks", daily ? "weekly" : "daily");
  }
  OrderedMap<int, TAchieve> achievements;
  GameTool::ForEachRecord("achieves", achieves, [&](const Json& achieve) {
    const auto record = JsonTool::Read<TAchieve>(achieve);
    // The map is keyed by step id, so a second record would silently replace the first; the whole
    // login is refused instead.
    if (achievements.contains(record.id)) {
      throw Error("achievement {} is there twice", record.id);
    }
    achievements[record.id] = record;
  });
  // Built before the periods are moved from below, and into locals, since the model may not change
  // until all the reading is done.
  std::vector<TaskCellData> dailyTasks = BuildTasks(daily->quest);
  std::vector<TaskCellData> weeklyTasks = BuildTasks(weekly->quest);

  _signIn = std::move(signInRecord);
  SignInRedDot = IsSignInToClaim(_signIn);
  DailyTaskData = std::move(*daily);
  WeeklyTaskData = std::move(*weekly);
  Achieves = std::move(achievements);
  AchieveRedDot = static_cast<int>(std::ranges::count_if(
      Achieves, [](const auto& entry) { return entry.second.status == static_cast<int>(TaskState::UNCLAIMED); }));
  // Reads _signIn and the accumulate of both periods, so it has to follow their assignment.
  InitChestData();
  DailyTasks = std::move(dailyTasks);
  WeeklyTasks = std::move(weeklyTasks);
  DailyTaskRedDot = CountClaimable(DailyTasks, &TaskCellData::TaskState);
  WeeklyTaskRedDot = CountClaimable(WeeklyTasks, &TaskCellData::TaskState);
  _isLoaded = true;
  // Another player's claims never get their replies.
  _claims.Clear();
  AnnounceRedDots();
}

void TaskController::SetSignIn(TSignIn signIn) {
  _signIn = std::move(signIn);
  SignInRedDot = IsSignInToClaim(_signIn);
  // A claimed day may bring a sign-in chest within reach.
  std::vector<int> chests;
  // The ids are copied first, so that this loop is not walking SignChests while listeners of
  // SIGN_CHEST run.
  for (const ChestData& chest : SignChests) {
    chests.push_back(chest.Id);
  }
  for (const int id : chests) {
    UpdateSignChest(id);
  }
  AnnounceRedDots();
}

void TaskController::InitChestData() {
  // A second login in the same run builds the lists again rather than adding to them.
  SignChests.clear();
  DailyChests.clear();
  WeeklyChests.clear();
  for (const cfg::TaskSign& row : Tables().TbTaskSign.DataList()) {
    if (row.Type == kSignChestRow) {
      // The size before adding is this chest's place among the sign chests, and claims are matched
      // by that place. The third chest row looks at entry 2, however many rows of other types
      // stand before it, so the table's order must agree with the server's list.
      const TaskState state =
          ChestState(_signIn.totalRewardProgress, row.Condition, _signIn.totalReceivedReward, SignChests.size());
      SignChests.emplace_back(row.Id, GameTool::ParseInt(row.Reward), row.Condition, state, ChestType::SIGN);
    }
  }
  for (const cfg::TaskRecurringChest& row : Tables().TbTaskRecurringChest.DataList()) {
    const bool isDaily = row.Type == kDailyChestRow;
    if (!isDaily && row.Type != kWeeklyChestRow) {
      continue;
    }
    std::vector<ChestData>& chests = isDaily ? DailyChests : WeeklyChests;
    const TAccumulate& accumulate = (isDaily ? DailyTaskData : WeeklyTaskData).accumulate;
    // Each list counts its own places: the first weekly chest looks at entry 0 of the weekly
    // claims even when daily rows come before it.
    const TaskState state = ChestState(accumulate.progress, row.Point, accumulate.received, chests.size());
    chests.emplace_back(row.Id, GameTool::ParseInt(row.Reward), row.Point, state, ChestType::DAILY_WEEKLY);
  }
  SignChestRedDot = CountClaimable(SignChests, &ChestData::State);
  DailyChestRedDot = CountClaimable(DailyChests, &ChestData::State);
  WeeklyChestRedDot = CountClaimable(WeeklyChests, &ChestData::State);
}

// Replaces one period's list and recounts its red dot, without sending an event. A type that is
// neither daily nor weekly changes nothing.
void TaskController::InitDailyWeekLyData(int type, const std::vector<TQuestElement>& quests) {
  if (type != kDaily && type != kWeekly) {
    return;
  }
  (type == kDaily ? DailyTasks : WeeklyTasks) = BuildTasks(quests);
  (type == kDaily ? DailyTaskRedDot : WeeklyTaskRedDot) =
      CountClaimable(type == kDaily ? DailyTasks : WeeklyTasks, &TaskCellData::TaskState);
}

std::vector<TaskCellData> TaskController::BuildTasks(const std::vector<TQuestElement>& quests) {
  std::vector<TaskCellData> tasks;
  tasks.reserve(quests.size());
  for (const TQuestElement& quest : quests) {
    // Name, points and target come from the table, so a quest without a row could not be shown. It
    // is skipped alone, and the rest of the login still counts.
    const cfg::TaskRecurring* row = Tables().TbTaskRecurring.GetOrDefault(quest.id);
    if (!row) {
      Log::Error("skipped quest {} of the login, which TbTaskRecurring does not know", quest.id);
    } else if (std::ranges::find(tasks, quest.id, &TaskCellData::Id) != tasks.end()) {
      Log::Error("skipped quest {} of the login, which is there twice", quest.id);
    } else {
      // The status is cast without a range check; TaskCell shows none of its buttons for a state
      // it does not know.
      tasks.emplace_back(row->Id, row->Point, row->Name, quest.progress, row->Para1,
                         static_cast<TaskState>(quest.status), 0);
    }
  }
  // UpdateDailyWeeklyData finds a task by its position, so the lists must stand in order of id.
  std::ranges::stable_sort(tasks, {}, &TaskCellData::Id);
  return tasks;
}

void TaskController::UpdateDailyWeeklyData(const std::vector<TQuestElement>& quests) {
  const int dailyCount = static_cast<int>(DailyTasks.size());
  for (const TQuestElement& quest : quests) {
    // Ids are taken to run on from the daily tasks to the weekly ones. With 5 daily tasks, id 3 is
    // daily position 2, and id 7 is weekly position 7 - 5 - 1 = 1.
    const bool isWeekly = quest.id > dailyCount;
    std::vector<TaskCellData>& tasks = isWeekly ? WeeklyTasks : DailyTasks;
    // Wide, since the server's id may be any int.
    const int64_t position = isWeekly ? int64_t{quest.id} - dailyCount - 1 : int64_t{quest.id} - 1;
    // Skipped quests or gaps in the ids shift the positions, so the id found there is compared
    // before anything is written. Updates handled before the mismatch stay in place, and the red
    // dots are still announced.
    if (position < 0 || position >= std::ssize(tasks) || tasks[position].Id != quest.id) {
      Log::Warning("a task update names task {}, which does not stand where its id says, so the rest is left",
                   quest.id);
      break;
    }
    TaskCellData& task = tasks[position];
    task.CompletedNum = quest.progress;
    // Only a new state can change the count, but the event below goes out for plain progress too,
    // since the row shows that as well.
    if (const auto state = static_cast<TaskState>(quest.status); task.TaskState != state) {
      task.TaskState = state;
      (isWeekly ? WeeklyTaskRedDot : DailyTaskRedDot) = CountClaimable(tasks, &TaskCellData::TaskState);
    }
    EventCenter::Instance().Emit<TaskCellData>(EventId::DAILY_WEEKLY_TASK, task);
  }
  AnnounceRedDots();
}

// Judges the chest by the _signIn held now, so the caller stores a new record first. An unknown id
// changes no chest.
void TaskController::UpdateSignChest(int id) {
  for (size_t i = 0; i < SignChests.size(); ++i) {
    ChestData& chest = SignChests[i];
    if (chest.Id != id) {
      continue;
    }
    const TaskState state = ChestState(_signIn.totalRewardProgress, chest.Condition, _signIn.totalReceivedReward, i);
    if (chest.State != state) {
      chest.State = state;
      SignChestRedDot = CountClaimable(SignChests, &ChestData::State);
      // Sent only when the state has changed, unlike the red dot event after the loop.
      EventCenter::Instance().Emit(EventId::SIGN_CHEST);
    }
  }
  AnnounceRedDots();
}

void TaskController::UpdateDailyWeeklyChest(const TAccumulate& accumulate) {
  // Any type other than kDaily is taken as weekly, and picks the data, the chests, the counter and
  // the event together.
  const bool isDaily = accumulate.type == kDaily;
  (isDaily ? DailyTaskData : WeeklyTaskData).accumulate = accumulate;
  std::vector<ChestData>& chests = isDaily ? DailyChests : WeeklyChests;
  int& redDot = isDaily ? DailyChestRedDot : WeeklyChestRedDot;
  for (size_t i = 0; i < chests.size(); ++i) {
    // The place in the list is the index into the claims, as in InitChestData, so these lists must
    // not be sorted or filtered.
    const TaskState state = ChestState(accumulate.progress, chests[i].Condition, accumulate.received, i);
    if (chests[i].State != state) {
      chests[i].State = state;
      redDot = CountClaimable(chests, &ChestData::State);
    }
  }
  // Sent even if no chest changed its state, because the points may have moved.
  EventCenter::Instance().Emit(isDaily ? EventId::DAILY_CHEST : EventId::WEEKLY_CHEST);
  AnnounceRedDots();
}

// Sending changes nothing in the model; the task turns claimed when an accepted reply brings its
// new record.
void TaskController::GetDailyWeeklyReward(int taskId) {
  _claims.Send(this, RequestId::DAILY_WEEKLY_TASK, {{"specId", taskId}},
               [this](const ISocketPack& pack) { OnDailyWeeklyRewardReply(pack); });
}

void TaskController::OnDailyWeeklyRewardReply(const ISocketPack& pack) {
  // The task's reward is its points, which come as the period's new accumulate. There is no window to show.
  if (!IsAccepted(pack)) {
    return;
  }
  const Json body = pack.Data();
  // Quest and accumulate are taken separately, so a reply with just one of them still updates that
  // part.
  if (const auto quest = JsonTool::ReadMember<TQuestElement>(body, "quest")) {
    UpdateDailyWeeklyData({*quest});
  }
  if (const auto accumulate = JsonTool::ReadMember<TAccumulate>(body, "accumulate")) {
    UpdateDailyWeeklyChest(*accumulate);
  }
}

void TaskController::GetSignChestReward(int chestId) {
  // The same request serves the days in SignInDay; specId is a chest id here and a day there. The
  // reply is handled with the id that was asked for, since just that chest is judged again.
  _claims.Send(this, RequestId::SEVEN_DAYS_SIGN, {{"specId", chestId}},
               [this, chestId](const ISocketPack& pack) { OnSignChestRewardReply(pack, chestId); });
}

void TaskController::OnSignChestRewardReply(const ISocketPack& pack, int chestId) {
  const Json body = pack.Data();
  if (!IsAccepted(pack) || body.is_null()) {
    return;
  }
  // A chest does not change the days, so their red dot is left as it is.
  if (auto signIn = JsonTool::ReadMember<TSignIn>(body, "signIn")) {
    _signIn = std::move(*signIn);
  }
  // Has to follow the new _signIn: the chest reads as claimed only once totalReceivedReward has
  // its entry.
  UpdateSignChest(chestId);
  ShowReward(body);
}

void TaskController::GetDailyWeeklyChest(int chestId) {
  _claims.Send(this, RequestId::DAILY_WEEKLY_CHEST, {{"specId", chestId}},
               [this](const ISocketPack& pack) { OnDailyWeeklyChestReply(pack); });
}

void TaskController::OnDailyWeeklyChestReply(const ISocketPack& pack) {
  if (!IsAccepted(pack)) {
    return;
  }
  const Json body = pack.Data();
  if (const auto accumulate = JsonTool::ReadMember<TAccumulate>(body, "accumulate")) {
    // The chests are brought up to date before the reward window opens, so that the claimed one no
    // longer counts as ready.
    UpdateDailyWeeklyChest(*accumulate);
  }
  ShowReward(body);
}

// Type and key must both match, and the record must have a frequency left. No matching record
// means no gift.
bool TaskController::IsCanGetFreeGift(int type, int key) {
  return std::ranges::any_of(UserManager::Instance().Advertisements, [&](const TAdvertisement& record) {
    return record.type == type && record.key == key && record.frequency > 0;
  });
}

void TaskController::GetFreeGift(int type, int key) {
  _claims.Send(this, RequestId::FREE_GIFT, {{"type", type}, {"specId", key}},
               [this](const ISocketPack& pack) { OnFreeGiftReply(pack); });
}

void TaskController::OnFreeGiftReply(const ISocketPack& pack) {
  if (!IsAccepted(pack)) {
    return;
  }
  const Json body = pack.Data();
  if (const auto record = JsonTool::ReadMember<TAdvertisement>(body, "advertisement")) {
    // The new record is handed over before the reward shows, as IsCanGetFreeGift reads
    // UserManager's records to decide whether the offer still stands.
    UserManager::Instance().UpdateAdvertisement(*record);
  }
  ShowReward(body);
}

// The callbacks travel with the request: done runs after the model has the new record, failed when
// the reply brings none.
void TaskController::SignInDay(int day, Action done, Action failed) {
  _claims.Send(this, RequestId::SEVEN_DAYS_SIGN, {{"specId", day}},
               [this, done = std::move(done), failed = std::move(failed)](const ISocketPack& pack) {
                 OnSignInDayReply(pack, done, failed);
               });
}

void TaskController::OnSignInDayReply(const ISocketPack& pack, const Action& done, const Action& failed) {
  std::optional<TSignIn> signIn;
  if (IsAccepted(pack)) {
    // An error in reading is left to Guard and signIn stays empty. Refused, unreadable and
    // recordless replies thus all reach failed, which ItemSignDay needs to open its cells again.
    Guard("the sign-in reply", [&] { signIn = JsonTool::ReadMember<TSignIn>(pack.Data(), "signIn"); });
  }
  if (!signIn) {
    failed();
    return;
  }
  // The model comes first, so that the window, the day's own row and the listeners of
  // DAILY_SIGN_REFRESH find the day already claimed.
  SetSignIn(std::move(*signIn));
  ShowReward(pack.Data());
  done();
  EventCenter::Instance().Emit(EventId::DAILY_SIGN_REFRESH);
}

void TaskController::GetAchievementReward(int typeId, ActionOf<const TAchieve&> done) {
  _claims.Send(
      this, RequestId::Achievement_Reward, {{"typeId", typeId}},
      [this, typeId, done = std::move(done)](const ISocketPack& pack) { OnAchievementReply(pack, typeId, done); });
}

void TaskController::OnAchievementReply(const ISocketPack& pack, int typeId, const ActionOf<const TAchieve&>& done) {
  if (!IsAccepted(pack)) {
    return;
  }
  Guard("the achievement reply", [&] {
    const Json body = pack.Data();
    auto step = JsonTool::Read<TAchieve>(JsonTool::Member(body, "achieve"));
    // The type comes from the request and not from the reply, so the record stays with the
    // achievement that was claimed.
    step.type = typeId;
    // The record of the type, whichever step it stands at.
    const auto old = std::ranges::find(Achieves, typeId, [](const auto& entry) { return entry.second.type; });
    if (old == Achieves.end()) {
      throw Error("the player has no achievement of type {}", typeId);
    }
    // The key was just found, so the result is not null. It is passed by value, which matters
    // because UpdateAchieve may erase the entry that old points to.
    const TAchieve* record = UpdateAchieve(old->first, step);
    AnnounceRedDots();
    ShowReward(body);
    done(*record);
  });
}

// Returns the record where it stands after the update, or null if there is none under oldId. Only
// progress, status and id are taken over; the type stays as stored.
TAchieve* TaskController::UpdateAchieve(int oldId, const TAchieve& update) {
  TAchieve* record = Achieves.Find(oldId);
  if (!record) {
    return nullptr;
  }
  // Written before the move below, so that the copy carries the new values along.
  record->progress = update.progress;
  record->status = update.status;
  // A claim can lead on to the next step, and the key has to follow the id. If step 101 is
  // answered with 102, the entry under 101 goes and the record stands under 102.
  if (update.id != oldId && !Achieves.contains(update.id)) {
    // Copied first, because erasing the old entry ends the life of what record points to; the
    // pointer returned is to the new entry.
    TAchieve moved = *record;
    moved.id = update.id;
    Achieves.erase(oldId);
    return &(Achieves[update.id] = moved);
  }
  record->id = update.id;
  return record;
}

// Counts the records at each call, so the answer follows every change to Achieves.
int TaskController::AchievementsToClaim() const {
  return static_cast<int>(std::ranges::count_if(
      Achieves, [](const auto& entry) { return entry.second.status == static_cast<int>(TaskState::UNCLAIMED); }));
}

}  // namespace velmarsk
