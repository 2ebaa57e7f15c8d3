#pragma once

#include <array>
#include <memory>
#include <span>

#include "Core/View/ComponentLogic.h"
#include "Game/Fight/FightTools.h"
#include "Game/Fight/Logic/PauseLogic.h"
#include "Game/Fight/Weapon/CommonWeaponBase.h"

namespace velmarsk {

class AbstractWeapon;
class Arguments;
class Collider;

/// Each unpaused frame it runs its weapon's cooldown, the touch lock of the main weapon, and the target search that
/// starts the fire cycle. A node taken again from the pool keeps its cooldown and touch state for its new weapon.
class BaseWeaponLogic : public LogicOf<CommonWeaponBase, PauseLogic> {
 public:
  /// Seconds of holding that confirm a touch lock.
  static constexpr float MaxLockHoldTime = 0.5f;
  /// Around the touch, in world units.
  static constexpr float kLockRadius = 40;
  static constexpr size_t kColliderBuffer = 30;

  void OnBase() override;
  void OnEnabled() override;
  void OnDisabled() override;
  /// A weapon node is no character.
  std::shared_ptr<ICharacter> GetCharacter() const override { return nullptr; }
  /// The main weapon also listens, once, to BattleMainTouchChanged.
  virtual void SetOwnWeapon(const std::shared_ptr<AbstractWeapon>& weapon);

  Vec3 GetWeaponPos() const;
  /// Fills the weapon's targets by its target type and number type; with `fireNow` starts its fire cycle.
  void SearchTargetOperate(bool fireNow);
  /// The enemies by rising x that may be shot, at most `count`.
  void RefreshClosestEnemy(int count);
  void FireRandomTarget(std::span<const Ref<Collider>> colliders, int number);
  /// The nearest `number` by the key to `position`.
  void FireClosestTarget(std::span<const Ref<Collider>> colliders, Vec3 position, int number, bool isEuclidean);
  void AddAllowTargetToListFromSortedSet(const ColliderDistanceSet& candidates);
  /// The role is within the weapon's distance.
  bool CanAttackRole() const;
  /// Some enemy may be shot.
  bool PreCheckAttackRangeEnemy() const;
  void SearchLockTarget();
  void HandleCooldownCompletion();
  void CleanOverlapColliders();

 protected:
  /// The touch lock, then the attack step.
  void OnPauseUpdate() override;

 private:
  /// True while the weapon cools down.
  bool IsCdTime();
  void WeaponAttackUpdate();
  void LockHoldConfirmUpdate();
  /// [pressed, world position].
  void OnBattleMainTouchChanged(const Arguments& touch);

  std::weak_ptr<AbstractWeapon> _weapon;
  std::array<Ref<Collider>, kColliderBuffer> _overlapColliders{};
  float _calCdTime = 0;
  int _maxCount = 0;
  int _needAmount = 0;
  std::array<Ref<Collider>, kColliderBuffer> _lockColliders{};
  float _calLockHoldTime = 0;
  bool _isSucToMaxLockTime = false;
  ColliderDistanceSet _closestTargets;
};

}  // namespace velmarsk
