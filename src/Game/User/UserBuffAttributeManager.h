#pragma once

#include <map>

#include "Engine/Base/Registry.h"
#include "Game/Data/ServerDataDefine.h"

namespace velmarsk {

/// The player's permanent buffs, and the role's base attributes that follow from them.
class UserBuffAttributeManager : public Singleton<UserBuffAttributeManager> {
 public:
  /// Starts over from a new player's buffs and the unlocked talents, so TalentController::Init comes first.
  void Init();

  /// 0 for a buff that the player does not have.
  int GetBuff(BuffIdEnum id) const;
  /// Replaces the buff's value.
  void UpdateBuff(const TBuff& data);
  void UpdateBuffs(const TBuffs& data);

  // Whole numbers. Each setter raises its event, also when nothing changes.
  float Attack() const { return _attack; }
  float Hp() const { return _hp; }
  float Speed() const { return _speed; }
  void SetAttack(float value);
  void SetHp(float value);
  void SetSpeed(float value);

  // Each works one attribute out from `Buff` again.
  void CalcAttack();
  void CalcHp();
  void CalcSpeed();
  void CalCriticalRate();
  void CalCriticalPer();
  void CalReduceDamageValue();
  void CalReduceDamagePer();

  std::map<BuffIdEnum, int> Buff;
  /// Per 10000.
  float CriticalRate = 0;
  /// The whole factor of a critical hit, such as 1.5.
  float CriticalPer = 0;
  int ReduceDamageValue = 0;
  /// Per 10000.
  float ReduceDamagePer = 0;

 private:
  float Raised(BuffIdEnum base, BuffIdEnum bonus) const;
  void Recalculate(BuffIdEnum changed);

  float _attack = 0;
  float _hp = 0;
  float _speed = 0;
};

}  // namespace velmarsk
