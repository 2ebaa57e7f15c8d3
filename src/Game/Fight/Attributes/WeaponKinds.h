#pragma once

namespace velmarsk::FightConst {

// How a weapon behaves. The tables spell each kind as a text; see the weapon row for what they mean.

enum class WeaponTriggerTypeEnum { AttackRange = 0, ScreenRange = 1, NoTrigger = 2 };
enum class WeaponTypeEnum { ShotCommon = 0, ShotRay = 1, PosCreate = 2, BodyCreate = 3, Car = 4 };
enum class WeaponMoveTypeEnum {
  None = 0,
  Linear = 1,
  BezierCurve = 2,
  SpiralCurve = 3,
  LineBack = 4,
  SpiralFixedDis = 5
};
enum class UnitTypeEnum { Bullet = 0, Monster = 1, Self = 2 };
enum class TargetTypeEnum {
  Self = 0,
  Player = 1,
  NearestEnemy = 2,
  RandomEnemy = 3,
  RandomPosition = 4,
  DefaultAngle = 5,
  FacingAngle = 6,
};
enum class TargetNumberTypeEnum {
  Single = 0,
  Multiple = 1,
  NoTarget = 2,
  MultipleDeduplication = 3,
  EveryBulletEnemy = 4
};
enum class OffsetTypeEnum { OffsetNone = 0, OffsetPoint = 1, OffsetCircular = 2, OffsetSquare = 3 };

/// The weapon skills that the player raises in the lobby. Only 1 to 5 have a stored level.
enum class PlayerWeaponSkillId { NONE = -1, ArcaneMissile = 1, FireBall = 2, IceArrow = 3, Spike = 4, Boomerang = 5 };

}  // namespace velmarsk::FightConst
