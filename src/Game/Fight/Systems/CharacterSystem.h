#pragma once

#include <memory>
#include <vector>

#include "Engine/Base/OrderedMap.h"
#include "Game/Fight/FightConst.h"
#include "Game/Fight/IFightSystem.h"

namespace velmarsk {

class IEnemy;
class IRole;

/// Holds the battle's actors: the role and the living enemies. It keeps the counts that spawning and the end of the
/// battle read, updates the actors each frame within a budget, deals a share of maximum health to every enemy of one
/// kind, and removes or releases actors in bulk.
class CharacterSystem : public IFightSystem {
 public:
  /// The most enemies whose model is updated in one frame.
  static constexpr int MaxUpdatesPerFrame = 100;

  using IFightSystem::IFightSystem;

  /// The role every frame; the enemies in slices of MaxUpdatesPerFrame, one slice a frame.
  void OnUpdate() override;
  /// Releases the role and every enemy, whose view objects are destroyed.
  void Release() override;

  void SetMainRole(std::shared_ptr<IRole> role) { MainRole = std::move(role); }
  const std::shared_ptr<IRole>& GetMainRole() const { return MainRole; }
  /// Counts it by type and spawn group.
  void AddEnemy(std::shared_ptr<IEnemy> enemy);
  /// Nothing for an enemy that is not listed.
  void RemoveEnemy(const std::shared_ptr<IEnemy>& enemy);
  int GetEnemyCount() const;
  /// 1 for Role, even after the role died.
  int GetEnemyCount(FightConst::CharacterType type) const;
  int GetEnemyCount(int groupId) const;
  /// The first listed enemy of that monster group, or null.
  std::shared_ptr<IEnemy> GetBoss(int bossId) const;
  /// A copy, which may be walked while enemies die.
  std::vector<std::shared_ptr<IEnemy>> GetEnemies() const { return enemys; }
  /// From the last to the first, without death animations.
  void RemoveAllEnemies(bool isActiveKill);
  /// floor(dmgPer × maximum health / 10000) to every enemy of type `t`; the choice runs on the thread pool, the
  /// damage on the main thread.
  void DealDamage(FightConst::CharacterType t, int dmgPer);
  void AddMainRoleWeaponDamage(int groupId, int damage);
  const OrderedMap<int, int>& GetMainRoleWeaponDamage() const { return _weaponDamageDic; }

  std::shared_ptr<IRole> MainRole;
  /// Added and not yet removed.
  int EnemyCountTotal = 0;

 private:
  void UpdateCharacter();

  /// In the order they were added.
  std::vector<std::shared_ptr<IEnemy>> enemys;
  OrderedMap<FightConst::CharacterType, int> aliveEnemyCounts;
  OrderedMap<int, int> aliveGroupEnemyCounts;
  /// By the role's weapon group.
  OrderedMap<int, int> _weaponDamageDic;
  /// The first enemy of the next frame's slice.
  int startIndex = 0;
  /// The enemies that the current DealDamage picked.
  std::vector<std::shared_ptr<IEnemy>> keysToDelete;
};

}  // namespace velmarsk
