#pragma once

#include "Game/Fight/Character/IEnemy.h"

namespace velmarsk {

class EnemySkeletalLogic;

/// An enemy drawn by a skeletal figure. It hits the role once when their contact starts, plays its clips for the boss
/// actions, and ends its death when its "Die" clip does.
class EnemySkeletal : public IEnemy {
 public:
  FightConst::Faction Faction() const override { return FightConst::Faction::TeamEnemy; }
  /// Also links the view's EnemySkeletalLogic.
  void SetGameObject(Ref<GameObject> obj) override;
  /// The view's hit point.
  Ref<GameObject> GetHitPoint() const override;
  void UnderWeaponAttack(const std::shared_ptr<AbstractBullet>& bullet) override;
  void DoShowHitEffect(const std::shared_ptr<AbstractBullet>& bullet) override;
  /// The squash of the body and the white flash of the skeleton.
  void DoHurtAnimation(const std::shared_ptr<AbstractWeapon>& weapon) override;
  /// The "Die" clip, after which the damaging weapons are cleared and KilledDone(true) runs.
  void DoDieAnimation(const std::shared_ptr<AbstractWeapon>& killer) override;
  /// The clip "Attack", once.
  void DoAttAnimation() override;
  void OutWeaponAttackRange(const std::shared_ptr<AbstractWeapon>& weapon) override;
  /// One UnderCharacterAttack on `target` when the contact starts.
  void BodyColliderKeepOnceTrigger(const std::shared_ptr<ICharacter>& target, bool inSide) override;
  void BodyColliderKeepDmgTrigger(const std::shared_ptr<ICharacter>& /*target*/, bool /*inSide*/) override {}
  void StartMove(bool start) override;
  void ChangeCustomMoveType(Vec3 direction, float speed) override;
  void SetForcePosition(bool start, Vec3 position) override;
  void UpdateRvoMaxSpeed(float speed) override;
  /// ShootOnce and InAndOut end the view's attack animation.
  void HoldWeaponAttackComplete(int type) override;
  /// Once, looping, or once and then the queued names with only the last looping.
  void PlayAnimationWithType(FightConst::BattleAnimationTypeEnum playType,
                             const std::vector<std::string>& aniNames) override;
  /// Also removes the crowd agent.
  void KilledBefore() override;
  void InitHpBarAction() override;
  void AttackSuc(const std::shared_ptr<ICharacter>& /*target*/, int /*step*/) override {}
  void DoPlayHitSound(std::string_view /*soundName*/) override {}
  /// Enemies take no contact damage.
  void UnderCharacterAttack(const std::shared_ptr<ICharacter>& /*attacker*/) override {}

 private:
  Ref<EnemySkeletalLogic> _enemySkeletalLogic;
};

}  // namespace velmarsk
