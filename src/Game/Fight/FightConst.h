/*
 * Gathers the ids, divisors, layer and clip names and enumerations that the battle code shares; it
 * holds no changing state. Every enumerator has its number written out, because the numbers are
 * also data: renumbering one silently changes what existing table rows mean, so a new kind needs a
 * number not yet used. The enumerations are scoped, so an integer from a table needs a cast, and a
 * cast does not check that the number is listed.
 */
#pragma once

#include <string_view>

#include "Engine/Base/Math.h"
#include "Game/Effect/EffectOptions.h"
#include "Game/Fight/Attributes/AttributeCode.h"

/// The battle's shared words and numbers. The enumerations hold the values that the tables use.
namespace velmarsk::FightConst {

namespace Dev {
// A compile-time constant: switching it means building again, and a branch that tests it is
// decided by the compiler.
inline constexpr bool IsBattleDebug = false;
}

namespace FightCodeConfig {
inline constexpr int SceneOffset = 60;
// The divisors are floats so that dividing an integer keeps its fraction: 2500 / TenThousand is
// 0.25, where integer division would give 0.
inline constexpr float TenThousand = 10000.0f;
inline constexpr float Thousand = 1000.0f;
inline constexpr int ItemEnergyId = 30001;
inline constexpr int ItemExpId = 990001;
// These are const, not constexpr, so they cannot serve in constant expressions; inline still gives
// the whole program one object of each.
inline const Vec3 HitEffectScaleBig{2, 2, 2};
inline const Vec3 HitEffectScaleMiddle{1, 1, 1};
inline const Vec3 HitEffectScaleSmall1{0.6f, 0.6f, 0.6f};
}  // namespace FightCodeConfig

namespace GameTag {
inline constexpr std::string_view PlayerDmgRange = "PlayerDmgRange";
}

/// Clip names of skeletal figures and states of frame animations: they are the same words.
namespace FightSkeletonName {
inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view Die = "Die";
inline constexpr std::string_view Run = "Run";
inline constexpr std::string_view Attack = "Attack";
}  // namespace FightSkeletonName
namespace AnimatorStateName = FightSkeletonName;

namespace SkillTypeName {
inline constexpr std::string_view WeaponSkill = "WeaponSkill";
inline constexpr std::string_view WeaponSkill2 = "WeaponSkill2";
inline constexpr std::string_view ItemSkill = "ItemSkill";
inline constexpr std::string_view CommonSkill = "CommonSkill";
}  // namespace SkillTypeName

namespace FightSortingLayer {
// The names carry no order of their own: their sequence in this list does not decide what is drawn
// over what.
inline constexpr std::string_view Map = "Map";
inline constexpr std::string_view DownEffect = "DownEffect";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view MidEffect = "MidEffect";
inline constexpr std::string_view Role = "Role";
inline constexpr std::string_view UpEffect = "UpEffect";
}  // namespace FightSortingLayer

/// Physics layers, as content/Layers.xml names them.
namespace FightLayer {
// "Enemy", "Role" and "Map" are also sorting layers. The text is equal but the meaning is not:
// these names are for contacts, those for drawing.
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Role = "Role";
// The text, not the constant's name, is what gets looked up, so it must stay letter for letter as
// the layer file has it.
inline constexpr std::string_view Weapon = "Weanpon";
inline constexpr std::string_view EnemyBullet = "EnemyBullet";
inline constexpr std::string_view RoleBullet = "RoleBullet";
inline constexpr std::string_view Map = "Map";
inline constexpr std::string_view Wall = "Wall";
}  // namespace FightLayer

// The constructor leaves no default one, so a position cannot be made without its weapon id.
struct WeaponPosData {
  WeaponPosData(int pos, int weaponId) : Pos(pos), WeaponId(weaponId) {}
  int Pos;
  int WeaponId;
};

enum class FightTipType { NormalHurt = 0, Cure = 1, Critical = 2, DeBuff = 3 };
/// The same kinds as the effect requests take.
using velmarsk::AniResType;
enum class CharacterType { Role = 0, Minion = 1, Elite = 2, Boss = 3 };
// Numbering starts at 1, so a zero-initialised value matches none of the kinds and a switch over
// them needs to allow for that.
enum class MoveType {
  FollowPlayer = 1,
  SingleDirect = 2,
  RandomRange = 3,
  Hold = 4,
  FixDistance = 5,
  EqualDistance = 6
};
// TeamRole is 0, so a faction that was merely zeroed counts as the role's side, not as Neutral.
enum class Faction { TeamRole = 0, TeamEnemy = 1, Neutral = 2 };
enum class BattleAnimationTypeEnum { PlayOnce = 1, LoopWait = 2, OnceLoopOnce = 3 };
enum class BuffModifyTypeEnum { None = 0, BuffLayer = 1, BuffPara = 2, BuffTime = 3 };
enum class RoleSkeletalType { None = 0, ShootOnce = 1, OnceLoopOnce = 2, InAndOut = 3 };
/// There is no 5.
enum class DropElementType {
  // After GetSKill = 4 the numbers go on at 6; a loop from None to SlotMachine would therefore
  // pass through a value without a name.
  None = 0,
  DmgAll = 1,
  Magnet = 2,
  CurePerHp = 3,
  GetSKill = 4,
  GetGold = 6,
  GetExp = 7,
  SlotMachine = 8
};
// IFence::FenceType returns this single value for every fence.
enum class FenceType { Normal = 0 };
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
// Zero is a real target here, Self, unlike the enumerations whose zero is None.
enum class TargetTypeEnum {
  Self = 0,
  Player = 1,
  NearestEnemy = 2,
  RandomEnemy = 3,
  RandomPosition = 4,
  DefaultAngle = 5,
  FacingAngle = 6
};
enum class TargetNumberTypeEnum {
  Single = 0,
  Multiple = 1,
  NoTarget = 2,
  MultipleDeduplication = 3,
  EveryBulletEnemy = 4
};
enum class OffsetTypeEnum { OffsetNone = 0, OffsetPoint = 1, OffsetCircular = 2, OffsetSquare = 3 };
enum class BulletTriggerTypeEnum { None = 0, Hit = 1, Bounce = 2, Death = 3 };
enum class ActionTypeEnum { None = 0, Idle = 1, Run = 2, Weapon = 3, Rush = 4, Jump = 5 };
enum class WarningTypeEnum { Direction = 0, Position = 1 };
enum class EventAndBuffTriggerTypeEnum {
  None = 0,
  Chance = 1,
  Times = 2,
  MonsterType = 3,
  OwnerBuff = 4,
  TimeInterval = 5
};
enum class EventAndBuffTriggerTargetTypeEnum { None = 0, Self = 1, Enemy = 2 };
enum class EventTypeEnum {
  None = 0,
  KnockBack = 1,
  TriggerWeapon = 2,
  LoseBuffLayer = 3,
  InstantKill = 4,
  IncreaseDamage = 5
};
enum class EffectConditionTypeEnum { None = 0, HealthMoreThan = 1, HealthLessThan = 2, Interval = 3, WeaponGroup = 4 };
/// There is no 3.
enum class BuffStateType { None = 0, Freeze = 1, Bleed = 2, UnBeDamage = 4 };
// Zero is Error, so a result that was never set reads as a failure and not as permission to add.
enum class AddBattleBuffStateEnum { Error = 0, NeedAdd = 1, Exclude = 2, BeOverlay = 3 };
enum class BattleActionConditionEnum { None = 0, Distance = 1, Hp = 2 };
// The empty value is -1, not 0: a zero-initialised id is neither NONE nor a listed skill, so set
// it explicitly.
enum class PlayerWeaponSkillId { NONE = -1, ArcaneMissile = 1, FireBall = 2, IceArrow = 3, Spike = 4, Boomerang = 5 };
enum class CarDeadType { ZeroSpeed = 1, FuelEmpty = 2, Final = 3 };

}  // namespace velmarsk::FightConst
