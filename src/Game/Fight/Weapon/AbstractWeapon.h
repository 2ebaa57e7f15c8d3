#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Base/Lifetime.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"
#include "Game/Fight/Buff/EventTrigger.h"

namespace velmarsk {

class AbstractProjectile;
class BaseWeaponLogic;
class GameObject;
class ICharacter;
class SkillAttributeData;
class WeaponAttribute;
class WeaponGroupAttrData;

/// A weapon of one actor: its numbers, the targets of its current fire cycle, and the cycle that, once started, makes
/// projectiles at intervals and in fans. Its node, a pooled object with the view CommonWeaponBase, searches targets
/// and starts the cycle each frame; the weapon system advances the cycle. The five kinds differ in where a projectile
/// is born and how it flies.
///
/// Kept by its owner and the weapon system, and by the projectiles it fired. It knows its owner and its targets by
/// weak_ptr.
class AbstractWeapon : public Tracked, public std::enable_shared_from_this<AbstractWeapon> {
 public:
  /// The shot numbers of the search's cycle, by target.
  using ShootCounts = std::map<std::weak_ptr<ICharacter>, int, std::owner_less<std::weak_ptr<ICharacter>>>;

  AbstractWeapon();
  ~AbstractWeapon() override;

  /// Makes and launches the projectiles of one angle of one shot.
  virtual void FireCreateOnce(Vec3 targetPosition, float angle, const std::shared_ptr<ICharacter>& target) = 0;
  /// The target has left the weapon's range.
  virtual void OutSideAttack(const std::shared_ptr<ICharacter>& target);

  /// Binds the node and its view's logic, adding a view when there is none.
  void SetGameObject(Ref<GameObject> node);
  /// Ready for its first start.
  void InitWeapon() { IsFirstFire = true; }
  void SetOwner(std::weak_ptr<ICharacter> owner) { _owner = std::move(owner); }
  std::shared_ptr<ICharacter> GetOwner() const { return _owner.lock(); }
  const Ref<GameObject>& GetGameObject() const { return _gameObj; }
  void SetWeaponAttr(std::shared_ptr<WeaponAttribute> attr) { _weaponAttribute = std::move(attr); }
  const std::shared_ptr<WeaponAttribute>& GetWeaponAttr() const { return _weaponAttribute; }

  /// Starts a fire cycle unless one runs.
  void StartFire();
  /// Each frame: the fire cycle, then the weapon's life.
  void OnUpdate();
  void UpdateFireTimes();
  /// Recycles a temporary weapon once its life is over.
  void UpdateWeaponLifeTime();
  /// A target that is not in the list yet.
  void AddAllowTargetToList(const std::shared_ptr<ICharacter>& target);
  void ShuffleAllowAttackTargets();
  void RemoveFromCurTargets(const std::shared_ptr<ICharacter>& target);
  void CleanTargetShootCounts() { _targetShootCounts.clear(); }
  /// Shots since the last cooldown, at every target.
  int CurTotalAttackCount() const;
  /// For an AttackRange weapon, the horizontal distance exceeds the range.
  bool IsOutDistance(const ICharacter& target) const;
  /// IsOutDistance; when out, the target leaves the cycle first.
  bool CheckDistance(const std::shared_ptr<ICharacter>& target);
  /// Runs the weapon's triggers that pass their test on `target`.
  void CheckBuffTrigger(const std::shared_ptr<ICharacter>& target);
  /// Applies one summed modifier; a permanent weapon rescales its endless projectiles.
  void UpdateWeaponByAttribute(const SkillAttributeData& data);
  /// Takes the owner's weapon modifiers and the group's, summed per code, and the group's triggers when they changed.
  void UpdateAttrByWeaponGroupData(const std::shared_ptr<WeaponGroupAttrData>& group);
  /// The node's search, without firing.
  void UpdateCustomTriggerSearchTarget();
  /// The node back to its pool, the targets let go. The weapon stays with its owner and the weapon system, dormant.
  void Recycle();
  void Release() {}
  int GetEstimatedColliderCount() const { return 20; }
  /// A cycle, leaving IsFirstFire alone.
  void InitOnceFire();
  /// The series step of the fire cycle.
  void ResetForNextShot();
  /// Another list of triggers in place of the group's.
  void SetWeaponByEventTrigger(std::shared_ptr<std::vector<EventTrigger>> triggers);

  /// The slot, 1 to 5.
  int PosNumber = 0;
  /// The slot's icon flies in, after a merge.
  bool NeedFlyAdd = false;
  int AddFlyType = 0;
  int RemoveFlyType = 0;
  /// Where the icon flies from.
  Vec3 FromPosition{0};
  /// "Image/BattleSkill/" and the skill's icon.
  std::string Icon;
  /// The node's pool: see the kinds.
  std::string ObjName;
  /// A weapon of negative cooldown starts once, by itself.
  bool StartFireOnce = false;
  /// Targets of the current cycle, in the order chosen.
  std::vector<std::weak_ptr<ICharacter>> AllowAttackTargets;
  /// Until StartFire; again after InitWeapon and Recycle.
  bool IsFirstFire = true;
  /// The main weapon holds a target that a touch locked.
  bool IsLockAttacking = false;
  /// Where a trigger made this weapon.
  Vec3 TriggerPos{0};
  /// The actor that set the trigger off; the searches leave it out.
  std::weak_ptr<ICharacter> TriggerTarget;
  /// The battle screen is touched; the main weapon only.
  bool IsLockTouchDown = false;
  Vec3 LockTouchPos{0};
  std::weak_ptr<ICharacter> LockTarget;

 protected:
  /// The projectile of the weapon's unit type, registered with the weapon system at once.
  std::shared_ptr<AbstractProjectile> CreateProjectile();
  /// The target of one shot, by the number type.
  void FireOnceCheck();
  /// One shot: a fan at the target, or at `customPosition`, or at a random point 100 units away.
  void FireOnceTime(const std::shared_ptr<ICharacter>& target, Vec3 customPosition, int shotNumber);
  /// The fan's angle offsets, in degrees.
  void SetProjectileAngle(int count);
  std::shared_ptr<ICharacter> GetNextTargetUnCircle() const;
  std::shared_ptr<ICharacter> GetNextTargetCircle() const;

  std::vector<float> _splitAngles;
  float _timeSinceLastShot = 0;
  int _shotsFired = 0;
  bool _isStartFire = false;
  float _calWeaponLifeTime = 0;
  /// The group's triggers, shared with it, so that their counts are the group's.
  std::shared_ptr<std::vector<EventTrigger>> _eventTriggers;
  ShootCounts _targetShootCounts;
  Ref<BaseWeaponLogic> _basicWeaponLogic;
  std::weak_ptr<ICharacter> _owner;
  Ref<GameObject> _gameObj;
  std::shared_ptr<WeaponAttribute> _weaponAttribute;
};

}  // namespace velmarsk
