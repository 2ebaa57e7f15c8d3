#pragma once

#include <string>
#include <string_view>

#include "Game/Fight/Attributes/AttributeCode.h"
#include "Game/Fight/FightConst.h"

namespace cfg {
struct BattleWeaponNew;
}

namespace velmarsk {

class SkillAttributeData;

/// The numbers and kinds of one weapon, read from its TbBattleWeaponNew row and changed afterwards by summed
/// modifiers. Every modifier sets its field afresh from the row, so applying the same sums again changes nothing.
/// Times are in seconds and shares are factors (1.5 for 150 %), whatever the row's units.
class WeaponAttribute {
 public:
  /// The hit effect of weapons that fire no bullet.
  static constexpr std::string_view kDefaultHitEffect = "Bullet_role_skillHit_1003";
  /// The group of the role's main weapon.
  static constexpr int kMainWeaponGroup = 1110;

  /// Throws when the weapon has no row, its ShotAngel holds a single number, or its bullet has no row.
  explicit WeaponAttribute(int weaponId);

  /// The share of the owner's attack that a hit deals, rounded up.
  int GetAttackValue() const;
  void UpdateOriginAttackValue(int attack) { OriginAttackValue = attack; }
  /// Draws from the game's random stream: critical when the two rates, per 10000, beat a draw from 0 to 9999.
  bool IsRandomCritical(float otherRate) const;
  bool IsMainWeapon() const { return WeaponGroupId == kMainWeaponGroup; }

  /// Applies one summed modifier. A code that is no weapon's changes nothing. `extra` is the second modifier that a
  /// weapon group carries along with the first; no weapon applies it.
  void UpdateWeaponByAttributeData(const SkillAttributeData& modifier, const SkillAttributeData* extra = nullptr);

  /// The row's value of an attribute in the units above, such as 1.5 for an AttAtkSec of 1500. 0 for a code that no
  /// weapon has. Throws when the weapon has no row.
  static float GetWeaponDefaultAttribute(int code, int weaponId);
  /// The level that the player has bought in the lobby; 0 for one never bought and for NONE.
  static int GetPlayerWeaponSkillLevel(FightConst::PlayerWeaponSkillId id);
  /// Where that level is stored, per user; empty for an id outside 1 to 5.
  static std::string_view PlayerWeaponSkillKey(FightConst::PlayerWeaponSkillId id);

  const cfg::BattleWeaponNew* _battleWeaponCfg = nullptr;
  int WeaponId = 0;
  int MergeWeaponId = 0;
  int WeaponGroupId = 0;
  FightConst::WeaponTriggerTypeEnum TriggerType{};
  FightConst::WeaponTypeEnum WeaponType{};
  FightConst::WeaponMoveTypeEnum WeaponMoveType{};
  FightConst::UnitTypeEnum UnitType{};
  FightConst::TargetTypeEnum TargetType{};
  FightConst::TargetNumberTypeEnum TargetNumberType{};
  FightConst::OffsetTypeEnum OffsetType{};
  /// The bullet's id when UnitType is Bullet.
  int UnitPara = 0;
  float WeaponRange = 0;
  /// Of the owner's attack.
  float DamageRatio = 0;
  /// Between attacks; below 0 the weapon attacks once.
  float WeaponCd = 0;
  /// Between the hits of one bullet on a target that stays inside it.
  float DmgInterval = 0;
  int ShotTimes = 0;
  /// Between the shots of one attack.
  float ShootInterval = 0;
  /// Projectiles in a shot.
  int ShotNumber = 0;
  // The fan of a shot, in degrees.
  float ShotAngelInterval = 0;
  float ShotMaxAngel = 360;
  float BulletSize = 0;
  float BulletSpd = 0;
  /// Bounces of each bullet.
  int MaxBoundTime = 0;
  /// A weapon that a trigger makes fires at once only when this is set.
  bool IsActivityTrigger = false;
  // The weapon's own share of the damage increase, critical chance (per 10000) and critical damage.
  int IncreaseValue = 0;
  float IncreasePercentageValue = 0;
  float CriticalRate = 0;
  float CriticalDamagePercentage = 0;
  float BoundDmg = 0;  // Held with the numbers; no hit reads it.
  /// Targets a bullet passes through.
  int PenTimes = 0;
  float PenDmg = 0;  // Held with the numbers; no hit reads it.
  float BulletLife = 0;
  int Block = 0;  // Bullets take their blocking from their own row.
  int PullSpeed = 0;
  /// Of a weapon that lasts a while only.
  float WeaponLife = 0;
  std::string BulletHitEffect;
  /// The owner's attack.
  int OriginAttackValue = 0;

 private:
  void InitAttr();
  void ParseKinds();
  void ParseNumbers();
  const cfg::BattleWeaponNew& Row() const { return *_battleWeaponCfg; }
};

}  // namespace velmarsk
