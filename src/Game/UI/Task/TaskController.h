#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Core/Net/RequestId.h"
#include "Engine/Base/Action.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Registry.h"
#include "Game/Data/ServerDataDefine.h"
#include "Game/Net/PendingClaims.h"
#include "Game/UI/Task/TaskState.h"

namespace velmarsk {

struct ISocketPack;

enum class ChestType { SIGN = 0, DAILY_WEEKLY = 1 };

/// A chest of the sign-in bar or of a period's points. Its state follows from the server's progress and received
/// lists; the server never sends it.
struct ChestData {
  ChestData(int id, int rewardId, int condition, GameDefine::TaskState state, ChestType type)
      : Id(id), RewardId(rewardId), Condition(condition), State(state), Type(type) {}

  /// A TaskSign id for a sign-in chest, a TaskRecurringChest id for a point chest.
  int Id = 0;
  /// A TbReward id.
  int RewardId = 0;
  /// The sign-ins or the points needed.
  int Condition = 0;
  GameDefine::TaskState State = GameDefine::TaskState::UNFINISH;
  ChestType Type = ChestType::SIGN;
};

/// One row of the daily or weekly task list.
struct TaskCellData {
  TaskCellData(int id, int rewardNum, std::string taskDesc, int completedNum, int totalNum,
               GameDefine::TaskState taskState, int rewardId)
      : Id(id),
        RewardNum(rewardNum),
        TaskDesc(std::move(taskDesc)),
        CompletedNum(completedNum),
        TotalNum(totalNum),
        TaskState(taskState),
        RewardId(rewardId) {}

  int Id = 0;
  /// The points that a claim adds to the period.
  int RewardNum = 0;
  /// A text key, with TotalNum for {0}.
  std::string TaskDesc;
  int CompletedNum = 0;
  int TotalNum = 0;
  GameDefine::TaskState TaskState = GameDefine::TaskState::UNFINISH;
  /// A TbReward id whose items the row shows instead of points; 0 here, always.
  int RewardId = 0;
};

/// The player's recurring goals as the game server keeps them: the seven-day sign-in and its chests, the daily and
/// weekly tasks and their point chests, and the achievements. A login fills it, and the replies to its claims and the
/// server's pushes keep it current; nothing of it is stored or guessed on the device. Each change of a red-dot counter
/// raises DAILY_WEEKLY_TASK_MAINUI_RED_DOT.
///
/// Task ids run without gaps, the daily ones from 1 to N and the weekly ones from N + 1, so that an update finds its
/// task by position.
class TaskController : public Singleton<TaskController> {
 public:
  // The ad records of second rewards: sign-in days and chests, and point chests.
  static constexpr int kSignInAd = 101;
  static constexpr int kTaskChestAd = 102;

  /// Starts over from a login's "signIn", "residentQuest" and "achieves". When one of them is missing, or does not
  /// read, or a period of "residentQuest" does not read, that is logged and the model keeps the last login's state. An
  /// achievement or quest that does not read, repeats an id, or names a task that the table lacks is logged and
  /// skipped.
  void Init(const Json& signIn, const Json& residentQuest, const Json& achieves);

  /// Applies the quests in order, and stops at the first that does not stand where its id says. Raises
  /// DAILY_WEEKLY_TASK with each task that it reached.
  void UpdateDailyWeeklyData(const std::vector<TQuestElement>& quests);
  /// Derives the chest's state again from SignIn, and raises SIGN_CHEST when that changed it.
  void UpdateSignChest(int id);
  /// Takes the period's points and claims, and raises DAILY_CHEST or WEEKLY_CHEST.
  void UpdateDailyWeeklyChest(const TAccumulate& accumulate);

  // Claims. Nothing changes until the reply, and a refusal or a reply without data changes nothing. A claim that
  // waits for its reply is not sent again.
  void GetDailyWeeklyReward(int taskId);
  void GetSignChestReward(int chestId);
  void GetDailyWeeklyChest(int chestId);
  /// Whether a rewarded ad would still give the second reward of a sign-in day or chest (`type` 101) or of a point
  /// chest (102).
  static bool IsCanGetFreeGift(int type, int key);
  void GetFreeGift(int type, int key);
  /// Claims a day of the sign-in cycle, 1 to 7. An accepted reply takes the new record, shows the reward, calls `done`
  /// if its owner is still there and raises DAILY_SIGN_REFRESH; any other reply changes nothing and calls `failed`.
  void SignInDay(int day, Action done, Action failed);
  /// Claims the current step of an achievement type. An accepted reply moves the type on to the step that it names,
  /// shows the reward and then calls `done` with the type's new record, if its owner is still there.
  void GetAchievementReward(int typeId, ActionOf<const TAchieve&> done);
  /// Takes a step of an achievement type, as a push or a claim reports it, in place of the record under `oldId`.
  /// Returns null when the player has no such record.
  TAchieve* UpdateAchieve(int oldId, const TAchieve& update);
  /// The achievements that are ready to claim now.
  int AchievementsToClaim() const;

  /// Whether a login has filled the model. Until then every page of the task window is empty.
  bool IsLoaded() const { return _isLoaded; }
  const TSignIn& SignIn() const { return _signIn; }
  /// Also works out SignInRedDot again.
  void SetSignIn(TSignIn signIn);

  /// By TAchieve.id, the current step of each achievement type.
  OrderedMap<int, TAchieve> Achieves;
  /// The achievements that were ready at the login. Pushes do not change it; AchievementsToClaim counts them as they
  /// stand.
  int AchieveRedDot = 0;
  // In table order.
  std::vector<ChestData> SignChests;
  std::vector<ChestData> DailyChests;
  std::vector<ChestData> WeeklyChests;
  // By id.
  std::vector<TaskCellData> DailyTasks;
  std::vector<TaskCellData> WeeklyTasks;
  TDailyWeeklyData DailyTaskData;
  TDailyWeeklyData WeeklyTaskData;
  // How many of each list are ready to claim.
  int SignChestRedDot = 0;
  int DailyChestRedDot = 0;
  int WeeklyChestRedDot = 0;
  /// A day of the current cycle is reached and not claimed.
  bool SignInRedDot = false;
  int DailyTaskRedDot = 0;
  int WeeklyTaskRedDot = 0;

 private:
  /// Throws before it changes anything.
  void TakeLogin(const Json& signIn, const Json& residentQuest, const Json& achieves);
  void InitChestData();
  void InitDailyWeekLyData(int type, const std::vector<TQuestElement>& quests);
  static std::vector<TaskCellData> BuildTasks(const std::vector<TQuestElement>& quests);

  void OnDailyWeeklyRewardReply(const ISocketPack& pack);
  void OnSignChestRewardReply(const ISocketPack& pack, int chestId);
  void OnDailyWeeklyChestReply(const ISocketPack& pack);
  void OnFreeGiftReply(const ISocketPack& pack);
  void OnSignInDayReply(const ISocketPack& pack, const Action& done, const Action& failed);
  void OnAchievementReply(const ISocketPack& pack, int typeId, const ActionOf<const TAchieve&>& done);

  TSignIn _signIn;
  bool _isLoaded = false;
  /// The claims sent whose replies have not come.
  PendingClaims _claims;
};

}  // namespace velmarsk
