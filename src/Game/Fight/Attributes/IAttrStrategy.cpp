/*
 * Works out what attacker and weapon add to a hit and what the defender takes off; ICharacterAttr
 * applies both amounts.
 */
#include "Game/Fight/Attributes/IAttrStrategy.h"

#include "Engine/Base/Math.h"
#include "Game/Fight/Attributes/ICharacterAttr.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"

namespace velmarsk {

void IAttrStrategy::InitAttr(ICharacterAttr& ownerAttr) {
  _ownerAttr = &ownerAttr;
}

int IAttrStrategy::GetDamageIncreaseValue(int attack, const ICharacterAttr& attacker,
                                          const WeaponAttribute& weapon) const {
  // Shares are fractions: 0.25 and 0.25 of 101, plus a flat 5, make 55.5, so 56.
  const float share = attacker.IncreasePercentageValue + weapon.IncreasePercentageValue;
  const int flat = attacker.IncreaseValue + weapon.IncreaseValue;
  return CeilToInt(share * static_cast<float>(attack) + static_cast<float>(flat));
}

int IAttrStrategy::GetDamageReduceValue(int attack) const {
  if (!_ownerAttr) {
    return 0;
  }
  // Here the share is in ten-thousandths: 2500 and a flat 5 take 30 off 100.
  return CeilToInt(_ownerAttr->ReduceDamagePercentageValue / 10000.0f * static_cast<float>(attack) +
                   static_cast<float>(_ownerAttr->ReduceDamageValue));
}

}  // namespace velmarsk
