#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Action.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Registry.h"
#include "Game/Data/ServerDataDefine.h"
#include "Game/Net/PendingClaims.h"
#include "Game/UI/Task/TaskState.h"

namespace velmarsk {

struct ISocketPack;

/// The activities that the client knows, by the server's record type.
enum class ActivityType { NONE = -1, ACTIVITY_SIGN = 1, ACTIVITY_SEVEN_DAY = 2 };

namespace UI::Activity {

/// "Ends in {0}", the time left of an activity.
inline constexpr std::string_view kEndsInKey = "common_ui_countdown_c";

/// One task of the seven-day challenge.
struct TaskData {
  TaskData() = default;
  TaskData(int id, std::string title, int point, float progress, int target, int rewardId, GameDefine::TaskState state,
           int guide)
      : ID(id),
        Title(std::move(title)),
        Point(point),
        Progress(progress),
        Target(target),
        RewardId(rewardId),
        State(state),
        Guide(guide) {}

  /// What a claim and a push call "tid".
  int ID = 0;
  /// A text key.
  std::string Title;
  /// The arguments of Title, which the window works out.
  std::array<std::string, 3> TitleParams;
  /// Activity points that a claim gives.
  int Point = 0;
  /// The share of Target done.
  float Progress = 0;
  int Target = 0;
  /// A quality that the text names; 0 for none.
  int Target1 = 0;
  int Target2 = 0;
  /// A TbReward id.
  int RewardId = 0;
  GameDefine::TaskState State = GameDefine::TaskState::UNFINISH;
  /// The TBGuideMain row that its Go button follows.
  int Guide = 0;
};

}  // namespace UI::Activity

/// The server's running activities, and for the seven-day challenge its tasks by day, its points and which point chests
/// are claimed. All of it comes from the server, and none of it is stored.
class ActivityDataController : public Singleton<ActivityDataController> {
 public:
  static constexpr int kSignAid = 1001;
  static constexpr int kSevenDayAid = 1002;
  static constexpr std::string_view SevenDayActivityID = "1002";

  /// Asks for the list. Its reply raises ACTIVITY_UPDATE, after ACTIVITY_INFO_UPDATE when it holds the seven-day
  /// challenge.
  void OnInit();
  /// Takes the list reply. One without a list throws and changes nothing; an activity or task that does not read, or
  /// a second activity of one type, is logged and skipped.
  void CallBack(const ISocketPack& pack);

  /// Claims a target of the rookie sign-in, which must be running. The server's push brings the new state; a refused
  /// claim shows and raises nothing.
  void GetActivitySignReward(int targetId);
  /// Claim a seven-day task or point chest. Only a reply that grants them changes anything: the reward shows, the task
  /// is claimed on every day that lists it and its points are counted (ACTIVITY_POINT), or the chest is marked claimed,
  /// whether or not the window that asked is still open. `done` runs after that, if its owner is still there.
  void ClaimSevenDayTask(int taskId, Action done);
  void ClaimSevenDayChest(int box, Action done);
  /// A target's push.
  void UpdateATarget(const TATargetResponse& response);
  void UpdateSign(const TATargetResponse& response, ActivityType type);
  void UpdateSevenDay(const TATargetResponse& response);
  /// Marks the red dot of each day up to Day: on while one of its tasks is ready to claim.
  void CheckRedPoint() const;

  bool IsShowAcitvitySignRedPoint() const;
  /// An ActivityType.
  static int ConvertAidToType(int aid);

  /// By record type. Empty until the first list arrives.
  OrderedMap<ActivityType, TServerActivityData> ActivityData;
  /// The seven-day challenge's tasks by the day that shows them, from 1. None until a list has held the challenge.
  std::optional<OrderedMap<int, std::vector<UI::Activity::TaskData>>> ActivityTask;
  /// Unix seconds on the server's clock.
  int64_t EndTime = 0;
  /// The point chests, "points|rewardId" joined by ",": one entry per chest, and a last one for the final reward.
  std::string ChestInfo;
  int ChestPoint = 0;
  /// The claimed chests, by their number from 1 in decimal.
  OrderedMap<std::string, int> ChestGetInfo;
  /// Of the seven-day challenge, from 1.
  int Day = 0;

 private:
  /// The seven-day challenge's part of a list, read before it replaces the last one.
  struct SevenDayState {
    int64_t endTime = 0;
    std::string chestInfo;
    int day = 0;
    int chestPoint = 0;
    OrderedMap<std::string, int> chestGetInfo;
    OrderedMap<int, std::vector<UI::Activity::TaskData>> tasks;
  };

  static SevenDayState ReadSevenDay(const Json& activity);
  void OnSignRewardReply(const ISocketPack& pack);
  void OnTaskClaimed(int taskId);
  /// The claims on their way, so that a second tap sends nothing.
  PendingClaims _claims;
};

}  // namespace velmarsk
