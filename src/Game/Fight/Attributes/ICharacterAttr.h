#pragma once

#include <memory>
#include <vector>

#include "Engine/Base/OrderedMap.h"
#include "Game/Fight/Attributes/IAttrStrategy.h"
#include "Game/Fight/Attributes/SkillAttributeData.h"
#include "Game/Fight/Buff/BuffModify.h"
#include "Game/Fight/FightConst.h"

namespace velmarsk {

class AbstractWeapon;
class BaseBattleBuff;
class ICharacter;
class WeaponAttribute;

/// An actor's numbers: attack, health, speed, critical hits, damage increase and reduction, its buff states, its active
/// buffs and its summed modifiers. It carries the damage formula. The role has a RoleAttr and each enemy an EnemyAttr;
/// the builders fill them (see the character factory).
///
/// All arithmetic is 32-bit float; "rounded up" is the ceiling as an int, "truncated" the conversion towards zero.
class ICharacterAttr {
 public:
  ICharacterAttr();
  virtual ~ICharacterAttr();
  ICharacterAttr(const ICharacterAttr&) = delete;
  ICharacterAttr& operator=(const ICharacterAttr&) = delete;

  // The virtual operations.

  virtual FightConst::CharacterType Type() const = 0;
  /// The maximum health.
  virtual int GetBaseMaxHp() const { return BaseHp; }
  virtual FightConst::MoveType GetMoveType() const { return FightConst::MoveType::FollowPlayer; }
  /// The heading of a straight-line mover, in degrees.
  virtual float GetMoveAngleDegrees() const { return 0; }
  /// Recomputes the number that a summed modifier's code changes from its base. Null changes nothing.
  virtual void UpdateCharacterByAttribute(const SkillAttributeData* data) = 0;
  /// The base numbers, afresh from their sources.
  virtual void ReCalculateBaseAttr() = 0;

  /// Binds the strategy and fills the health. No event.
  void InitAttr();
  int GetNowHp() const { return NowHp; }
  /// At most the maximum, with no lower bound; raises BloodUpdate with [health, maximum].
  void SetNowHp(int value);
  /// 0 while frozen.
  float MoveSpeed() const;
  /// Every bit of `type` is set.
  bool GetBattleSkillBuff(FightConst::BuffStateType type) const;

  // The damage formula. This object is the defender's.

  /// One weapon hit on this defender: the weapon's attack, the attacker's and weapon's increase, the critical factor
  /// when `isCritical` and the attacker has one, less this defender's reduction. Never below 0.
  int GetWeaponAttackValue(const AbstractWeapon& weapon, bool isCritical) const;
  /// The same for a weapon's numbers and its owner's attributes; without an owner only the weapon's own increase
  /// counts, and no critical factor.
  int GetWeaponAttackValue(const WeaponAttribute& weapon, const ICharacterAttr* attacker, bool isCritical) const;
  /// Takes the smaller of `damage` and the health off the health; returns what it took.
  int CalDmgValueWeapon(int damage);
  /// Body contact: the attacker's attack less this defender's reduction (never below 0), taken off the health without
  /// event or lower bound.
  int CalDmgValue(const ICharacter& attacker);
  /// The same with the attacker's attributes.
  int CalDmgValue(const ICharacterAttr& attackerAttr);
  /// A fixed amount taken off the health, without floor.
  int CalDmgValue(int damage);

  // The buffs. The actor asks before it adds one; see BaseBattleBuff.

  /// Error for an id of 0 or less; BeOverlay when one of that id is active, which is refreshed; Exclude when an active
  /// buff keeps it out; otherwise NeedAdd, after the buffs that it replaces have been removed.
  FightConst::AddBattleBuffStateEnum TryUpdateBattleBuff(int buffId, const std::vector<BuffModify>& buffModifies);
  /// Enters the buff and runs its first application.
  void AddBuff(const std::shared_ptr<BaseBattleBuff>& buff);
  void AddSpecialTypeBuff(const BaseBattleBuff& buff);
  /// Only when all of the buff's state bits are set.
  void RemoveSpecialTypeBuff(const BaseBattleBuff& buff);
  /// Recalculates the base numbers when the buff was there.
  void RemoveBattleBuff(int id);
  /// Applies the speed modifiers that still hold anything, after one buff's part of them was taken back.
  void ReapplySpeedModifiers();

  /// The table id that the actor was built from.
  int SpecId = 0;
  /// For contact damage and bleeding.
  int BaseAttack = 0;
  int BaseHp = 0;
  float BaseSpeed = 0;
  float NowMoveSpeed = 0;
  FightConst::AniResType AnimationType{};
  // Per 10000.
  float BaseCriticalRate = 0;
  float CriticalRate = 0;
  // Factors: 1.5 for 150 %.
  float BaseCriticalPer = 0;
  float CriticalPer = 0;
  int NowHp = 0;
  /// Added to this actor's weapon hits.
  int IncreaseValue = 0;
  float IncreasePercentageValue = 0;
  /// Taken off the hits this actor receives.
  int ReduceDamageValue = 0;
  /// Per 10000.
  float ReduceDamagePercentageValue = 0;
  /// The spawn group of an enemy; 0 for the role.
  int GroupId = 0;
  /// Active buffs by id.
  OrderedMap<int, std::shared_ptr<BaseBattleBuff>> BattleBuffMap;
  /// One summed modifier per code, filled by the actor.
  SkillAttributeMap AttributeDataMap;
  std::unique_ptr<IAttrStrategy> AttrStrategy;

 protected:
  /// The bits of BuffStateType of the active special states. A set, not a count.
  int _curBuffStatus = 0;
};

}  // namespace velmarsk
