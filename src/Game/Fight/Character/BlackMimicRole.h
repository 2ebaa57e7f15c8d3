#pragma once

#include "Game/Fight/Character/IRole.h"

namespace velmarsk {

class RoleLogic;

/// The mimic: the one kind of role. It takes damage from bullets, fixed amounts and enemy contact, reports its health,
/// hands its death to the fight manager, and comes back at full health when revived, clearing the field of all but
/// bosses.
class BlackMimicRole : public IRole {
 public:
  /// Listens to "Revival".
  BlackMimicRole();

  FightConst::Faction Faction() const override { return FightConst::Faction::TeamRole; }
  /// Links the RoleLogic of the view, its legs when the battle uses them, and its crowd-avoidance obstacle.
  void SetGameObject(Ref<GameObject> obj) override;
  /// Also stops listening to "Revival".
  void Recycle() override;
  /// Also stops listening for a revive.
  void Release() override;
  void UnderWeaponAttack(const std::shared_ptr<AbstractBullet>& bullet) override;
  void DoShowHitEffect(const std::shared_ptr<AbstractBullet>& bullet) override;
  /// Never critical, and not below 0.
  void DealDamage(const std::shared_ptr<AbstractBullet>& bullet) override;
  /// The role shows no floating number.
  void DealDamage(int dmg, FightConst::FightTipType tipType) override;
  /// The attacker's attack less this role's reduction.
  void UnderCharacterAttack(const std::shared_ptr<ICharacter>& attacker) override;
  /// Step 1 plays the eating animation.
  void AttackSuc(const std::shared_ptr<ICharacter>& target, int step) override;
  void UserCharacterSkin(const std::vector<std::string>& skinNames, std::string_view boneName) override;
  void Revival() override;
  void UpdateRvoMaxSpeed(float /*speed*/) override {}
  void DoPlayKilledSound() override {}
  void DoShowKilledEffect() override {}
  void DoPlayHitSound(std::string_view /*soundName*/) override {}

 private:
  /// After every kind of damage: the screen's border flashes, BloodUpdate, the hit state, and the death check.
  void UnderAttackCommonOperation(int attackDamage);
  /// At 0 health hands the death to FightManager::PreExitFight. It does not set BeKilled.
  void CheckDie();

  Ref<RoleLogic> _curRoleLogic;
};

}  // namespace velmarsk
