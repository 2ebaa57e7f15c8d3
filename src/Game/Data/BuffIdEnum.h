#pragma once

namespace velmarsk {

/// The ids of the player's permanent buffs, as in TbEffectBuff. Tables and the server may name others too.
enum class BuffIdEnum : int {
  ATTACK = 100101,
  HP = 100301,
  SPEED = 100501,
  ReduceDamageValue = 100901,
  ITEM_ADD_HP = 102001,

  // Per 10000
  ATTACK_PER = 100201,
  HP_PER = 100401,
  SPEED_PER = 100601,
  ReduceDamagePer = 100902,
  ITEM_ADD_HP_TEN_THOUSANDS_RATIO = 102101,
  CriticalRate = 102801,
  CriticalPer = 102901,
};

}  // namespace velmarsk
