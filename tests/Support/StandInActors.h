#pragma once

#include <memory>
#include <string_view>

#include "Game/Fight/Character/IEnemy.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"

namespace velmarsk {

/// What a stand-in of either side leaves undone: it makes no sound or effect, and takes and deals nothing.
template <class Actor>
class StillActor : public Actor {
 public:
  void DoPlayHitSound(std::string_view) override {}
  void DoShowHitEffect(const std::shared_ptr<AbstractBullet>&) override {}
  void AttackSuc(const std::shared_ptr<ICharacter>&, int) override {}
  void UnderCharacterAttack(const std::shared_ptr<ICharacter>&) override {}
  void DealDamage(const std::shared_ptr<AbstractBullet>&) override {}
  void DealDamage(int, FightConst::FightTipType) override {}
  void UpdateRvoMaxSpeed(float) override {}
};

/// A role that stands still and feels nothing, so that a test can give it skills and weapons by hand or through the
/// real AddBattleSkill. A test that wants to see its updates overrides OnUpdate.
class StillRole : public StillActor<IRole> {
 public:
  FightConst::Faction Faction() const override { return FightConst::Faction::TeamRole; }
  void DoPlayKilledSound() override {}
  void DoShowKilledEffect() override {}
  void OnUpdate() override {}

  /// Counts as taken without any of its effects.
  void Hold(const cfg::BattleSkillNew& skill) { _battleSkills.push_back(&skill); }
  void PutInSlot(int slot, std::shared_ptr<AbstractWeapon> weapon) { _weaponMap[slot] = std::move(weapon); }
};

/// An enemy that stands still and feels nothing; its view, when it is given one, does the rest.
class StillEnemy : public StillActor<IEnemy> {
 public:
  FightConst::Faction Faction() const override { return FightConst::Faction::TeamEnemy; }
  void DoDieAnimation(const std::shared_ptr<AbstractWeapon>&) override {}
  void DoHurtAnimation(const std::shared_ptr<AbstractWeapon>&) override {}
  void DoAttAnimation() override {}
  void BodyColliderKeepOnceTrigger(const std::shared_ptr<ICharacter>&, bool) override {}
  void BodyColliderKeepDmgTrigger(const std::shared_ptr<ICharacter>&, bool) override {}
  void OnUpdate() override {}
};

/// A weapon that never fires.
class IdleWeapon : public AbstractWeapon {
 public:
  void FireCreateOnce(Vec3, float, const std::shared_ptr<ICharacter>&) override {}
};

}  // namespace velmarsk
