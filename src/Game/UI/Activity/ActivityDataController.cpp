/*
 * Keeps the client's copy of the server's activities and sends the claims made on them. A list
 * reply is parsed into locals first and then moved into the public fields; claim replies and
 * target pushes afterwards patch those fields in place. The seven-day challenge is held twice, as
 * a plain record in ActivityData and as tasks by day in ActivityTask, and pushes for it change
 * only the latter. Red dots are worked out from ActivityTask and Day, so they are refreshed after
 * each change to the tasks, while screens learn of news through events or the `done` of their
 * claim.
 */
#include "Game/UI/Activity/ActivityDataController.h"

#include <algorithm>

#include <fmt/format.h>

#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Math.h"
#include "Game/Tools/GameToolRecords.h"
#include "Game/Tools/ServerRecords.h"
#include "Game/UI/Item/CommonRewardPopBase.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"

namespace velmarsk {
namespace {

using GameDefine::TaskState;
using JsonTool::MemberOr;
using UI::Activity::TaskData;

constexpr size_t kTasksPerDay = 10;
constexpr int kChestClaimed = 2;

/// A refusal may carry a body too, so the status decides first. Null when the reply grants nothing.
Json GrantedBody(const ISocketPack& pack) {
  // A reply without a status counts as accepted.
  if (pack.s.value_or(0) != 0) {
    return nullptr;
  }
  Json body = pack.Data();
  // A body that is no object becomes null as well, which leaves callers a single check.
  return body.is_object() ? body : nullptr;
}

void ShowReward(const Json& body) {
  if (const Json& reward = JsonTool::Member(body, "reward"); !reward.is_null()) {
    CommonRewardPopBase::ShowView(reward);
  }
}

/// A target without a count to reach has nothing done.
float ProgressOf(float done, int target) {
  return target != 0 ? done / static_cast<float>(target) : 0;
}

// The target count is stored beside the share done, because a later push brings only a new count:
// 3 of 5 gives 0.6 here, and a push of 4 makes it 0.8.
TaskData ReadTask(const Json& target) {
  const auto count = MemberOr<int>(target, "target");
  TaskData task(MemberOr<int>(target, "id"), MemberOr<std::string>(target, "desc"), MemberOr<int>(target, "bpPoint"),
                ProgressOf(MemberOr<float>(target, "num"), count), count, MemberOr<int>(target, "rewardId"),
                static_cast<TaskState>(MemberOr<int>(target, "state")), MemberOr<int>(target, "guide"));
  task.Target1 = MemberOr<int>(target, "target1");
  task.Target2 = MemberOr<int>(target, "target2");
  return task;
}

}  // namespace

void ActivityDataController::OnInit() {
  // Another player's claims never get their replies.
  _claims.Clear();
  NetManager::Instance().Send(RequestId::ACTIVITY_DATA, Json::object(), {this, &ActivityDataController::CallBack});
}

void ActivityDataController::CallBack(const ISocketPack& pack) {
  // Read whole before anything changes: a list without "alist" leaves everything as it was and raises nothing.
  const Json body = JsonTool::DeserializeObject(pack.DataText());
  const Json& list = JsonTool::Member(body, "alist");
  if (!list.is_array()) {
    throw Error("the activity list has no alist");
  }
  OrderedMap<ActivityType, TServerActivityData> activities;
  std::optional<SevenDayState> sevenDay;
  GameTool::ForEachRecord("alist", list, [&](const Json& element) {
    TServerActivityData activity;
    // Throwing in here costs only this record, as the loop catches it and goes on.
    GameTool::ConvertJObjectToClass(activity, element.is_object() ? element : throw Error("the activity is no object"));
    const auto type = static_cast<ActivityType>(activity.type);
    // The first activity of a type wins.
    if (activities.contains(type)) {
      throw Error("a second activity of type {}", activity.type);
    }
    const Json& id = JsonTool::Member(element, "id");
    // An id that is an array or object is turned away before it is read as text.
    if (!sevenDay && !id.is_structured() && JsonTool::Read<std::string>(id) == SevenDayActivityID) {
      // Read before the activity is stored: if this throws, the record is skipped whole and leaves
      // no entry without its tasks.
      sevenDay = ReadSevenDay(element);
    }
    activities[type] = std::move(activity);
  });

  ActivityData = std::move(activities);
  // A list without the challenge leaves the tasks, points and chests of the last one standing.
  if (sevenDay) {
    ActivityTask = std::move(sevenDay->tasks);
    EndTime = sevenDay->endTime;
    ChestInfo = std::move(sevenDay->chestInfo);
    Day = sevenDay->day;
    ChestPoint = sevenDay->chestPoint;
    ChestGetInfo = std::move(sevenDay->chestGetInfo);
    // Needs the new tasks and Day, and runs before the events so that listeners find the dots up
    // to date.
    CheckRedPoint();
    EventCenter::Instance().Emit(EventId::ACTIVITY_INFO_UPDATE);
  }
  EventCenter::Instance().Emit(EventId::ACTIVITY_UPDATE);
}

ActivityDataController::SevenDayState ActivityDataController::ReadSevenDay(const Json& activity) {
  SevenDayState state{.endTime = MemberOr<int64_t>(activity, "endTime"),
                      .chestInfo = MemberOr<std::string>(activity, "para3"),
                      .day = MemberOr<int>(activity, "today")};
  const Json& extra = JsonTool::Member(activity, "extra");
  state.chestPoint = MemberOr<int>(extra, "asr");
  state.chestGetInfo = MemberOr<OrderedMap<std::string, int>>(extra, "asrr");
  const Json& targets = JsonTool::Member(activity, "atarget");
  // A missing target list means no tasks. One of another kind throws in the loop below, and the
  // caller then skips the whole activity.
  if (targets.is_null()) {
    return state;
  }
  GameTool::ForEachRecord("seven-day atarget", targets, [&](const Json& target) {
    // Read before the day's entry is made, so a task that fails here does not leave an empty day
    // behind.
    TaskData task = ReadTask(target);
    std::vector<TaskData>& ofDay = state.tasks[MemberOr<int>(target, "showDay")];
    ofDay.reserve(kTasksPerDay);
    ofDay.push_back(std::move(task));
  });
  return state;
}

void ActivityDataController::GetActivitySignReward(int targetId) {
  // The claim carries the id from the server's record, so it cannot be sent before a list has
  // brought the sign-in.
  const TServerActivityData* sign = ActivityData.Find(ActivityType::ACTIVITY_SIGN);
  if (!sign) {
    throw Error("there is no rookie sign-in whose target {} could be claimed", targetId);
  }
  _claims.Send(this, RequestId::SEVEN_DAY_ACTIVITY_GET, {{"aid", sign->id}, {"tid", targetId}},
               [this](const ISocketPack& pack) { OnSignRewardReply(pack); });
}

void ActivityDataController::OnSignRewardReply(const ISocketPack& pack) {
  const Json body = GrantedBody(pack);
  if (body.is_null()) {
    return;
  }
  ShowReward(body);
  EventCenter::Instance().Emit(EventId::GET_ACTIVITY_SIGN_REWARD);
}

void ActivityDataController::ClaimSevenDayTask(int taskId, Action done) {
  // The claim is booked before `done` runs, so the window that asked redraws from the new state.
  const auto onReply = [this, taskId, done = std::move(done)](const ISocketPack& pack) {
    const Json body = GrantedBody(pack);
    if (body.is_null()) {
      return;
    }
    ShowReward(body);
    OnTaskClaimed(taskId);
    done();
  };
  // Sign-in targets and seven-day tasks share this request; the aid tells them apart.
  _claims.Send(this, RequestId::SEVEN_DAY_ACTIVITY_GET, {{"aid", kSevenDayAid}, {"tid", taskId}}, onReply);
}

void ActivityDataController::OnTaskClaimed(int taskId) {
  if (!ActivityTask) {
    return;
  }
  // A task that two days list is one task: its points count once. The server's push of the task may have marked it
  // claimed already; the points come with the reply all the same.
  std::optional<int> points;
  for (auto& [day, tasks] : *ActivityTask) {
    for (TaskData& task : tasks) {
      if (task.ID == taskId) {
        task.State = TaskState::CLAIMED;
        points = task.Point;
      }
    }
  }
  // A task worth 10 that stands on two days takes 20 points to 30, not 40. An id that no day lists
  // leaves the points alone, though the event below is still raised.
  if (points) {
    ChestPoint = SaturatingAdd(ChestPoint, *points);
  }
  EventCenter::Instance().Emit(EventId::ACTIVITY_POINT);
  CheckRedPoint();
}

void ActivityDataController::ClaimSevenDayChest(int box, Action done) {
  const auto onReply = [this, box, done = std::move(done)](const ISocketPack& pack) {
    const Json body = GrantedBody(pack);
    if (body.is_null()) {
      return;
    }
    ShowReward(body);
    // Box 3 is stored under "3". No event follows, so `done` is what tells the window.
    ChestGetInfo[std::to_string(box)] = kChestClaimed;
    done();
  };
  _claims.Send(this, RequestId::SEVEN_DAY_ACTIVITY_CHEST_GET, {{"aid", kSevenDayAid}, {"box", box}}, onReply);
}

// Pushes for other activities are ignored.
void ActivityDataController::UpdateATarget(const TATargetResponse& response) {
  if (response.aid == kSevenDayAid) {
    UpdateSevenDay(response);
  } else if (response.aid == kSignAid) {
    UpdateSign(response, ActivityType::ACTIVITY_SIGN);
  }
}

void ActivityDataController::UpdateSign(const TATargetResponse& response, ActivityType type) {
  TServerActivityData* activity = ActivityData.Find(type);
  if (!activity) {
    return;
  }
  const auto target = std::ranges::find(activity->atarget, response.tid, &TATarget::id);
  if (target == activity->atarget.end()) {
    Log::Warning("an activity's reply names target {}, which the activity does not have", response.tid);
    return;
  }
  target->num = static_cast<float>(response.num);
  target->state = response.state;
  // Raised after the target has changed, so listeners can read the new state from ActivityData.
  EventCenter::Instance().Emit<int>(EventId::ATARGET_CHANGE, response.tid);
}

void ActivityDataController::UpdateSevenDay(const TATargetResponse& response) {
  if (!ActivityTask) {
    return;
  }
  // Goes through all days without stopping at a match, since several may list the task.
  for (auto& [day, tasks] : *ActivityTask) {
    for (TaskData& task : tasks) {
      if (task.ID == response.tid) {
        task.State = static_cast<TaskState>(response.state);
        task.Progress = ProgressOf(static_cast<float>(response.num), task.Target);
      }
    }
  }
  CheckRedPoint();
}

void ActivityDataController::CheckRedPoint() const {
  RedDotManager& redDots = RedDotManager::Instance();
  // Days after Day are not touched, and with Day still 0 nothing is marked.
  for (int day = 1; day <= Day; ++day) {
    const std::string key = fmt::format("SevenDayChallengeDay{0}", day);
    // Cleared first, so a day without tasks, or with none left to claim, ends up off.
    redDots.MarkRedDot(key, false);
    const std::vector<TaskData>* tasks = ActivityTask ? ActivityTask->Find(day) : nullptr;
    if (tasks && std::ranges::any_of(*tasks, [](const TaskData& task) { return task.State == TaskState::UNCLAIMED; })) {
      redDots.MarkRedDot(key, true);
    }
  }
}

bool ActivityDataController::IsShowAcitvitySignRedPoint() const {
  const TServerActivityData* sign = ActivityData.Find(ActivityType::ACTIVITY_SIGN);
  constexpr int kClaimable = static_cast<int>(TaskState::UNCLAIMED);
  // Worked out from the records at each call; targets keep their state as a plain int, hence the
  // cast constant.
  return sign && std::ranges::any_of(sign->atarget, [](const TATarget& target) { return target.state == kClaimable; });
}

int ActivityDataController::ConvertAidToType(int aid) {
  switch (aid) {
    case kSignAid:
      return static_cast<int>(ActivityType::ACTIVITY_SIGN);
    case kSevenDayAid:
      return static_cast<int>(ActivityType::ACTIVITY_SEVEN_DAY);
    default:
      return static_cast<int>(ActivityType::NONE);
  }
}

}  // namespace velmarsk
