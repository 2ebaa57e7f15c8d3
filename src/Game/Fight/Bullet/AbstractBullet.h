#pragma once

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"
#include "Game/Fight/FightTools.h"

namespace velmarsk {

class AbstractWeapon;
class BulletAttr;
class BulletProjectile;
class Collider;
class CommonBulletLogic;
class GameObject;
class ICharacter;
class LineStrip;

/// What a projectile shows and hits with: a pooled bullet object, the bullet's numbers, the actors inside its area,
/// and the timing of its hits on each (a delayed first hit, then one each damage interval of the weapon). It carries
/// out penetration, bounces, pulls and the hit and death triggers, and puts its object back into the pool at the end.
/// Time is the engine's scaled game time, in seconds.
///
/// Kept by its projectile, which it knows by weak_ptr.
class AbstractBullet : public std::enable_shared_from_this<AbstractBullet> {
 public:
  /// The bullet that never turns.
  static constexpr int kUnturnedBulletId = 3702;

  virtual ~AbstractBullet();

  /// Binds the object's view logic, adding a view when there is none.
  virtual void SetLogic();
  /// A beam's target: the base only records it.
  virtual void StartRayShoot(const std::shared_ptr<ICharacter>& fireEndTarget);
  /// The target leaves the area.
  virtual void RemoveLine(const std::shared_ptr<ICharacter>& fireEndTarget);
  /// The object back to its pool, the pulls released, and the death trigger.
  virtual void Recycle();

  /// Stores the object, then SetLogic and the line.
  void SetGameObject(Ref<GameObject> obj);
  /// Two points, when the object has a line.
  void SetLineRender();
  /// From the object to the weapon's node.
  void UpdateLineRender();
  /// The layers of the owner's side, the weapon's counters and the body's size.
  void SetOwnerWeapon(std::shared_ptr<AbstractWeapon> weapon, const std::shared_ptr<BulletProjectile>& projectile);
  void InitBulletWithWeapon(const AbstractWeapon& weapon);
  void SetBulletBodyScale(float rate);
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  /// Turns the body along the direction.
  void UpdateAngle(Vec3 direction);
  void PlayStartAnimation();
  /// A collider entered the bullet's area: the hit or its delay, the hit triggers, the bounce.
  void ContactBegin(Collider& collider);
  void ContactEnd(Collider& collider);
  /// Each frame, from the projectile: delayed hits, repeated hits, pulls, the line.
  void OnUpdate();
  /// The out animation if there is one, else the projectile is recycled.
  void PreToRecycle();
  /// The out animation has ended: the projectile is recycled.
  void DeadAniDone();
  void RecycleFromProjectile();
  /// A bounce trigger sets off its weapon at the bullet. Nothing calls it.
  void CheckReBoundTriggerType();

  /// "Prefab/Fight/Bullet/" and the bullet's prefab.
  std::string ObjName;
  std::shared_ptr<BulletAttr> BulletAttribute;
  Ref<GameObject> GameObj;
  Ref<CommonBulletLogic> BulletLogic;
  std::shared_ptr<AbstractWeapon> OwnerWeapon;
  std::weak_ptr<BulletProjectile> OwnerProjectile;
  /// The end target of a beam.
  std::shared_ptr<ICharacter> FireEndTarget;

 protected:
  void EnterDmgRange(const std::shared_ptr<ICharacter>& target);
  void ExitDmgRange(const std::shared_ptr<ICharacter>& target);

 private:
  void HandleFirstDamage();
  void HandleContinueDamage();
  /// The one road from a bullet to damage; ends the projectile when its pass-throughs are used up, and then returns
  /// true.
  bool OnBulletAttackTarget(const std::shared_ptr<ICharacter>& target);
  void CheckHitTriggerType(const std::shared_ptr<ICharacter>& target);
  void CheckBoundTarget(const std::shared_ptr<ICharacter>& target);
  /// Turns the projectile towards the lowest other target in reach.
  void StartBound(const std::shared_ptr<ICharacter>& target);
  /// Pulls those inside; releases those that left.
  void HandleCurTargetsOtherOperate();
  /// Two weapons ignore their trigger target.
  bool CheckTriggerEnter(const ICharacter& target) const;

  static constexpr float kNever = std::numeric_limits<float>::max();

  float _nextPossibleAttackTime = kNever;
  float _firstPossibleAttackTime = kNever;
  std::vector<std::shared_ptr<ICharacter>> _toRemoveFirst;
  std::vector<std::shared_ptr<ICharacter>> _toRemoveNext;
  /// In the order of entry.
  std::vector<std::shared_ptr<ICharacter>> _allTargetInRange;
  std::vector<std::shared_ptr<ICharacter>> _toRemoveAllInRange;
  std::vector<std::shared_ptr<ICharacter>> _toUpdateNextTime;
  /// Game times by target, in the order of entry. A shot has one target in reach, or a few: a list beats a map.
  using Clocks = std::vector<std::pair<std::shared_ptr<ICharacter>, float>>;
  Clocks _nextDamageTimes;
  Clocks _firstDamageTimes;
  Ref<LineStrip> _lineRenderer;
  /// Made at the first bounce.
  std::vector<Ref<Collider>> _overlapColliders;
  ColliderDistanceSet _closestTargets;
  std::shared_ptr<ICharacter> _boundNextTarget;
  /// Its out animation plays: it hits no more and waits for the clip's end.
  bool _isPlayingOut = false;
};

}  // namespace velmarsk
