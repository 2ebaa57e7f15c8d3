#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Base/Lifetime.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/Registry.h"
#include "Engine/Base/Task.h"
#include "Game/Fight/FightConst.h"

namespace velmarsk {

class AbstractProjectile;
class AbstractWeapon;
class BattleUISystem;
class BattleSkillChoiceOption;
class CharacterSystem;
class CrowdAgent;
class CrowdObstacle;
class DropElementSystem;
class GameObject;
class IEnemy;
class IRole;
class MapSystem;
class NotificationSystem;
class RvoSystem;
class SkillChoiceSystem;
class SpawningSystem;
class StatisticsSystem;
class WeaponSystem;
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
  ~FightManager() override;

  int BattleId() const { return FightParam.FightLevelID; }

  /// Gives the battle new systems, in their fixed order; those of the last battle are dropped.
  void CreateSystems();
  StatisticsSystem* Statistics() const { return _statisticsSystem.get(); }
  NotificationSystem* Notifications() const { return _notificationSystem.get(); }
  CharacterSystem* Characters() const { return _characterSystem.get(); }
  MapSystem* Map() const { return _mapSystem.get(); }
  RvoSystem* Crowd() const { return _rvoSystem.get(); }
  SkillChoiceSystem* SkillChoice() const { return _skillChoiceSystem.get(); }
  SpawningSystem* Spawning() const { return _spawningSystem.get(); }
  WeaponSystem* Weapons() const { return _weaponSystem.get(); }
  BattleUISystem* BattleUI() const { return _battleUISystem.get(); }

  // The life of a battle, in the order in which the battle scene's loop calls them.

  /// Makes the systems, starts the screen and the counts, builds the role and starts the rest.
  void Initial();
  /// The battle screen, then the statistics.
  void InitNesSystem();
  /// Builds the role at the origin, follows it with the camera, and starts notices, map, spawning and drops.
  void StartGame();
  /// A daily challenge shows its affixes first, paused.
  void AfterStartGame();
  /// Puts a CameraFollow on FollowCamera that follows the role.
  void InitCameraWithPlayer();
  /// When the Fight state ends: releases the systems, empties every pool and ends every battle timer.
  void Release();
  // The battle's ticks, in the fixed order of the systems. The frame and 1000 ms ticks skip everything while paused.
  void OnUpdate();
  void OnLateUpdate();
  void OnUpdate100ms() {}
  void OnUpdate1000ms();

  /// Each broadcasts PAUSE_BEHAVIOUR_EVENT, and only on a change.
  void PauseFight();
  void ResumeFight();

  /// The revive window's success: the role comes back half a second of game time later, and the battle goes on.
  void RevivalRole();
  /// The role has died: the revive window when a revive is left and the level is not the first, else defeat.
  void PreExitFight();
  /// A forced defeat. Nothing in the battle calls it.
  void ExitFight();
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
  int GetTotalRound() const;
  /// Of the current round, in seconds; 0 when there is none.
  int GetRoundTotalTime() const;

  // The role's battle level and experience; 0, 0 and 1 without a role.
  int ExpGain() const;
  int ExpNeed() const;
  int LevelNow() const;
  /// Raises the role's battle level by one, when the skill choice of a level-up closes.
  void LevelUp();
  /// Whether the role walks on drawn legs, by the player's test group.
  bool IsNeedLegRole() const;

  // The characters. Without the character system the queries give null, 0 or nothing.
  void SetMainRole(std::shared_ptr<IRole> role);
  std::shared_ptr<IRole> GetMainRole() const;
  Vec3 GetRolePos() const;
  void AddEnemy(std::shared_ptr<IEnemy> enemy);
  /// Also counts a kill, with or without the character system.
  void RemoveEnemy(const std::shared_ptr<IEnemy>& enemy);
  void RemoveAllEnemy(bool isActiveKill);
  /// A copy, which may be walked while enemies die.
  std::vector<std::shared_ptr<IEnemy>> GetEnemies() const;
  int GetEnemyCount() const;
  int GetEnemyCount(FightConst::CharacterType type) const;
  int GetEnemyCount(int uniqueGroupId) const;
  /// Enemies added and not yet removed; the victory waits for 0.
  int GetEnemyCountTotal() const;
  /// 100 or more enemies alive.
  bool IsFullEnemy() const;
  /// The living boss of that monster group, or null.
  std::shared_ptr<IEnemy> GetBoss(int bossId) const;
  /// Takes `dmg` per 10000 of their maximum health from every enemy of the type.
  void DealDamage(FightConst::CharacterType type, int dmg);
  /// Damage of the role's weapons by weapon group; null without the character system.
  const OrderedMap<int, int>* GetRoleDamageDictionary() const;
  void AddMainRoleWeaponDamage(int groupId, int damage);

  // Weapons and projectiles. Without the weapon system these do nothing.
  void AddWeaponToSystem(std::shared_ptr<AbstractWeapon> weapon);
  void RemoveWeaponToSystem(const std::shared_ptr<AbstractWeapon>& weapon);
  void AddProjectileToSystem(std::shared_ptr<AbstractProjectile> projectile);
  /// Ends every projectile, the endless ones too.
  void RecycleAllProjectiles();
  /// The projectiles of that weapon id that live until they are ended; empty when there are none.
  std::vector<std::shared_ptr<AbstractProjectile>> GetNoDieAbstractProjectiles(int weaponId) const;

  // Drops.
  /// Collects every drop of those element ids for a while; all drops when the list is empty.
  void MagentAllDropItem(std::vector<int> types);
  /// Collects every drop, now and from then on.
  void MagentAllForever();

  // Crowd avoidance. Without its system there is no agent and nothing is added.
  Ref<CrowdAgent> AddAgent(Vec3 position, float radius, int layer, int ignoreLayer, bool navigationEnabled);
  /// Gives the agent back.
  void RemoveAgent(const Ref<CrowdAgent>& agent);
  void AddRectObstacle(Vec3 center, float width, float height, int orcaLayer);
  void AddRectObstacle(Vec2 leftTop, Vec2 rightBottom, int orcaLayer);
  std::shared_ptr<CrowdObstacle> AddDynamicRectObstacle(Vec3 center, float width, float height, int orcaLayer);
  void ORCASchedule();
  void ORCATryComplete();

  /// The arena, in world units; empty until the map has announced it.
  Rect GetMapRect() const;

  // The battle screen. Without it these do nothing.
  /// A floating number near `position`; nothing for 0.
  void ShowFightTips(int num, FightConst::FightTipType type, Vec3 position);
  void FlashScreen(float duration, float maxAlpha);
  void FlashScreenRound(float duration);
  void ShowWeaponRange(int range);

  // The level-up skill choice. Without it these do nothing, and GetAllSkillAdSuc answers true.
  std::vector<std::shared_ptr<BattleSkillChoiceOption>> RefreshCanSelectSkillOptions(int& refreshNum);
  void MackSoldSkillOption(int skillId);
  void UnlockAllSkillOption();
  void SetSkillOptionLock(int skillId, bool isLock);
  void SetAllSkillAdSuc();
  bool GetAllSkillAdSuc() const;
  /// The same skill can be offered in two positions, so the window marks its cards by position.
  void MackSoldSkillOptionAt(int position);
  void SetSkillOptionLockAt(int position, bool isLock);
  /// Owner for the rewards of the choice's ads; over once the battle is released, and also without the system.
  Lifetime SkillChoiceLife() const;

  velmarsk::FightParam FightParam;
  /// The battle camera's object.
  Ref<GameObject> FollowCamera;
  /// The battle screen's canvas, and the canvas in the world for floating numbers and markers.
  Ref<GameObject> BattleUICanvas;
  Ref<GameObject> BattleUIWorldSpcaceCanvas;
  bool IsPause = false;
  /// From the role's death until a revive completes.
  bool IsDied = false;
  /// The revives that the player has left. A revive needs the server's reply, so a battle starts with none while the
  /// server's socket is closed; while it is open, with the count of the last revive reply, or one before any.
  int ReviveAliensCount = 0;

 private:
  Task<> RevivalRoleComplete();
  void OnMainLevelReply(const ISocketPack& pack);
  void OnGoldLevelReply(const ISocketPack& pack);
  void ShowDailyBattleAffixes();
  /// The role's end in a defeat: its weapons go and its view is pooled.
  void KillMainRole();

  // In the order of their creation: statistics, characters, spawning, notifications, map, battle screen, drops,
  // weapons, crowd avoidance, skill choice. Each joins here, as a std::unique_ptr, with the code that builds it.
  std::unique_ptr<StatisticsSystem> _statisticsSystem;
  std::unique_ptr<CharacterSystem> _characterSystem;
  std::unique_ptr<SpawningSystem> _spawningSystem;
  std::unique_ptr<NotificationSystem> _notificationSystem;
  std::unique_ptr<MapSystem> _mapSystem;
  std::unique_ptr<BattleUISystem> _battleUISystem;
  std::unique_ptr<DropElementSystem> _dropElementSystem;
  std::unique_ptr<WeaponSystem> _weaponSystem;
  std::unique_ptr<RvoSystem> _rvoSystem;
  std::unique_ptr<SkillChoiceSystem> _skillChoiceSystem;

  /// The wait of a revive, which ends with the battle.
  Lifetime _revival;
  /// The count of the last revive reply, which outlasts the battle.
  std::optional<int> _serverReviveCount;
};

}  // namespace velmarsk
