#pragma once

#include <memory>
#include <vector>

#include "Engine/Base/Ref.h"
#include "Engine/Base/Registry.h"
#include "Engine/Base/Task.h"

namespace velmarsk {

class GameObject;
class NotificationSystem;
class StatisticsSystem;
struct ISocketPack;

/// What the next battle is, or the current one. Whoever starts a battle fills it in before changing the scene.
struct FightParam {
  // The difficulties of a chapter. A daily challenge counts its own from 1.
  static constexpr int kNormal = 1;
  static constexpr int kHard = 2;

  /// A row of TbBattleLevelMain.
  int FightLevelID = 0;
  std::vector<int> BuffList;
  int Diff = 0;
  /// The chapter.
  int TableId = 0;
};

/// The one way into a battle. It lives for the whole run and serves every battle: it keeps the launch parameters, owns
/// the pause and its broadcast, and decides between the revive offer and defeat.
class FightManager : public Singleton<FightManager> {
 public:
  // The two kinds of request 400 that the lobby sends at its start.
  static constexpr int kMainLevelBattle = 1;
  static constexpr int kGoldBattle = 3;

  FightManager();
  ~FightManager();

  int BattleId() const { return FightParam.FightLevelID; }

  /// Gives the battle new systems, in their fixed order; those of the last battle are dropped.
  void CreateSystems();
  StatisticsSystem* Statistics() const { return _statisticsSystem.get(); }
  NotificationSystem* Notifications() const { return _notificationSystem.get(); }

  /// Each broadcasts PAUSE_BEHAVIOUR_EVENT, and only on a change.
  void PauseFight();
  void ResumeFight();

  /// The revive window's success: the role comes back half a second of game time later, and the battle goes on.
  void RevivalRole();
  /// Stored revive counts come only from the server's replies.
  void SetReviveAliensCount(int /*count*/) {}
  /// The reply to a revive: its "reviveAliensNum", or 0 when it cannot be read.
  void CallBack(const ISocketPack& pack);

  /// Asks the server for the chapter reached and the gold challenge's tries, at each start of the lobby. Offline the
  /// requests wait unanswered.
  void BattleMainLevelGet();

  // The statistics. Without them each gives 0 or does nothing.
  /// Adds a second to the battle and to the round, and gives the round's seconds.
  int IncrTime();
  int GetRoundTime() const;
  void ResetRoundTime();
  int GetRound() const;
  void SetRound(int round);
  int GetKilledNum() const;
  int GetGoldNum() const;
  /// Seconds of battle.
  int GetUseTime() const;
  int GetLowFpsCount() const;
  float GetFps() const;
  int GetSkillCurrency() const;
  /// Raises SkillCurrencyChanged with the new value.
  void SetSkillCurrency(int currency);

  /// The monster group of the first spawn due at or after `time`; 0 when none is.
  int FindNextSpawningId(int time) const;

  velmarsk::FightParam FightParam;
  /// The battle camera's object.
  Ref<GameObject> FollowCamera;
  bool IsPause = false;
  /// From the role's death until a revive completes.
  bool IsDied = false;
  /// The revives that the player has left. Only a revive reply sets it.
  int ReviveAliensCount = 0;

 private:
  Task<> RevivalRoleComplete();
  void OnMainLevelReply(const ISocketPack& pack);
  void OnGoldLevelReply(const ISocketPack& pack);

  std::unique_ptr<StatisticsSystem> _statisticsSystem;
  std::unique_ptr<NotificationSystem> _notificationSystem;
};

}  // namespace velmarsk
