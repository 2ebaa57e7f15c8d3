#pragma once

#include <array>
#include <string>

#include "Engine/Base/OrderedMap.h"
#include "Game/Fight/Character/IEnemy.h"

namespace velmarsk {

class EnemySpriteLogic;

/// An enemy drawn by frame animations. It hurts the role while their contact lasts, flashes when hit, and shows the
/// colour of its strongest buff.
class EnemySprite : public IEnemy {
 public:
  /// The buff colours 1 to 4 by priority: the lower the colour, the stronger.
  static constexpr std::array<int, 5> _colorToPriority = {0, 4, 3, 2, 1};
  /// Seconds that the hit flash lasts.
  static constexpr float kBeAttackedSeconds = 0.2f;

  FightConst::Faction Faction() const override { return FightConst::Faction::TeamEnemy; }
  /// Also links the view's EnemySpriteLogic.
  void SetGameObject(Ref<GameObject> obj) override;
  void UnderWeaponAttack(const std::shared_ptr<AbstractBullet>& bullet) override;
  void DoShowHitEffect(const std::shared_ptr<AbstractBullet>& bullet) override;
  /// The squash of the body and a flash, which a battle timer ends.
  void DoHurtAnimation(const std::shared_ptr<AbstractWeapon>& weapon) override;
  /// The view ends the death with KilledDone(true).
  void DoDieAnimation(const std::shared_ptr<AbstractWeapon>& killer) override;
  void DoAttAnimation() override;
  void OutWeaponAttackRange(const std::shared_ptr<AbstractWeapon>& weapon) override;
  void BodyColliderKeepOnceTrigger(const std::shared_ptr<ICharacter>& /*target*/, bool /*inSide*/) override {}
  void BodyColliderKeepDmgTrigger(const std::shared_ptr<ICharacter>& target, bool inSide) override;
  void StartMove(bool start) override;
  void ChangeCustomMoveType(Vec3 direction, float speed) override;
  void SetForcePosition(bool start, Vec3 position) override;
  void UpdateRvoMaxSpeed(float speed) override;
  /// Also clears the buff colours and the flash, and removes the crowd agent.
  void KilledBefore() override;
  void Recycle() override;
  void Release() override;
  void AddBuffSuc(const BaseBattleBuff& buff) override;
  void RemoveBuffSuc(const BaseBattleBuff& buff) override;
  void InitHpBarAction() override;
  void AttackSuc(const std::shared_ptr<ICharacter>& /*target*/, int /*step*/) override {}
  void DoPlayHitSound(std::string_view /*soundName*/) override {}
  /// Enemies take no contact damage.
  void UnderCharacterAttack(const std::shared_ptr<ICharacter>& /*attacker*/) override {}

 private:
  /// Turns the colour keyword on or off on the view.
  void SetBuffKeyword(const std::string& keyword, bool on);

  Ref<EnemySpriteLogic> _enemySpriteLogic;
  /// The battle timer that ends the hit flash; 0 for none.
  int _beAttackTimerId = 0;
  /// Of the colour shown; 0 for none.
  int _highestPriority = 0;
  /// Colour to the keyword of the buffs that show it.
  OrderedMap<int, std::string> _activeBuffColors;
  /// "BUFF_" and the colour shown; empty for none.
  std::string _currentBuffKeyword;
};

}  // namespace velmarsk
