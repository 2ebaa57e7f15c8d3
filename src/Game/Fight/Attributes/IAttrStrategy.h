#pragma once

namespace velmarsk {

class ICharacterAttr;
class WeaponAttribute;

/// The two steps of the damage formula that depend on attacker and defender: the increase of a hit and its reduction.
/// Each attributes object owns one, bound to it as the defender.
class IAttrStrategy {
 public:
  virtual ~IAttrStrategy() = default;

  /// Binds the strategy to the attributes that own it.
  virtual void InitAttr(ICharacterAttr& ownerAttr);

  /// The flat and proportional increase of `attack` by the attacker and its weapon, rounded up.
  int GetDamageIncreaseValue(int attack, const ICharacterAttr& attacker, const WeaponAttribute& weapon) const;
  /// What the defender's reductions take off `attack`, rounded up.
  int GetDamageReduceValue(int attack) const;

 protected:
  /// The defender. Not owned: the attributes own the strategy.
  ICharacterAttr* _ownerAttr = nullptr;
};

/// The role's strategy. It adds nothing.
class RoleAttrStrategy final : public IAttrStrategy {};

/// Every enemy's strategy. It adds nothing.
class EnemyAttrStrategy final : public IAttrStrategy {};

}  // namespace velmarsk
