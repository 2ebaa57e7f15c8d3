#pragma once

#include <string>

#include "Data/RowFields.h"

namespace cfg {

/// How the raw values of one attribute code are scaled and combined.
struct BattleAttribute {
  int Id = 0;
  /// Text key of the name.
  std::string AttDesc;
  /// 1: a character passes it on to its weapons.
  int AttrType = 0;
  /// With base b and scaled value v: "add" b + v, "sub" b - v, "div" b / (1 + v), anything else b * (1 + v).
  std::string CalculateType;
  /// Divides the raw value: 10000 (shown as a percentage) or 1.
  int ValueType = 0;
  /// Under Image/Buff/.
  std::string AttIcon;
};
ROW_FIELDS(BattleAttribute, Id, AttDesc, AttrType, CalculateType, ValueType, AttIcon)

/// A weapon. An attack is a number of shots, and a shot is a fan of projectiles.
struct BattleWeaponNew {
  int WeaponId = 0;
  /// Skills upgrade a whole group. 1110 is the role's main weapon.
  int Group = 0;
  /// Where targets are sought: "AttackRange" (the default), "ScreenRange" or "NoTrigger".
  std::string TriggerType;
  /// Above 0: fires only when a bullet, a trigger or a boss action sets it off.
  int IsActiveTrigger = 0;
  /// Reach in map units, and the radius of a "SpiralFixedDis" path.
  int DmgRange = 0;
  /// "ShotCommon" (the default), "ShotRay", "PosCreate", "BodyCreate" or "Car".
  std::string WeaponType;
  std::string AttShow;  // Unused.
  /// The path of a "ShotCommon" projectile: "Linear", "Spiral", "LineBack" or "SpiralFixedDis".
  std::string ShotType;
  /// What travels: "Bullet" (the default), "Self" for the owner, or "Monster" for nothing.
  std::string UnitType;
  /// A TbBattleBulletNew id.
  int UnitPara = 0;
  /// "Self" (the default), "Player", "EnemyNearest" or "EnemyRandom". "RandomPos", "DefaultAngle" and "FacingAngle"
  /// seek no target.
  std::string TargetType;
  /// "Single" (the default), "Multiple", "NoTarget", "MultipleDeduplication" or "EveryBulletEnemy".
  std::string TargetNum;
  /// Has no effect.
  std::string OffsetType;
  std::string OffsetPara;  // Unused.
  std::string AttackSFX;   // Unused.
  /// Share of the owner's attack, per 10000.
  int AttDmg = 0;
  /// Milliseconds between attacks; below 0: attacks once.
  int AttAtkSec = 0;
  /// Milliseconds between hits on a target that stays inside a bullet.
  int AttDmgSec = 0;
  /// Shots in an attack.
  int AttShotTimes = 0;
  /// Milliseconds between those shots.
  int ShotCD = 0;
  /// Projectiles in a shot.
  int AttShotNum = 0;
  /// step|widest of the fan, in degrees; empty: 0|360.
  std::string ShotAngel;
  /// Per 10000.
  int AttBulletSize = 0;
  /// Map units a second.
  int AttBulletSpd = 0;
  /// Bounces to another target; below 0: no limit.
  int AttRebTimes = 0;
  /// Per 10000. Has no effect on damage.
  int AttRebDmg = 0;
  /// Targets that a bullet may hit after its first; below 0: no limit.
  int AttPenTimes = 0;
  /// Per 10000. Has no effect on damage.
  int AttPenDmg = 0;
  /// Milliseconds that a bullet lasts; 0: no limit.
  int AttLife = 0;
  /// Has no effect.
  int AttBlock = 0;
  /// The speed at which a bullet pulls in those inside it.
  int AttAttraction = 0;
  /// Milliseconds from the first attack; 0: for good.
  int WeaponLife = 0;
  /// The weapon that two of these merge into; 0: none.
  int MergeID = 0;
  /// In group "5" of TbCommonQuality; 0: no frame.
  int WeaponQuality = 0;
};
ROW_FIELDS(BattleWeaponNew, WeaponId, Group, TriggerType, IsActiveTrigger, DmgRange, WeaponType, AttShow, ShotType,
           UnitType, UnitPara, TargetType, TargetNum, OffsetType, OffsetPara, AttackSFX, AttDmg, AttAtkSec, AttDmgSec,
           AttShotTimes, ShotCD, AttShotNum, ShotAngel, AttBulletSize, AttBulletSpd, AttRebTimes, AttRebDmg,
           AttPenTimes, AttPenDmg, AttLife, AttBlock, AttAttraction, WeaponLife, MergeID, WeaponQuality)

/// A kind of bullet. Its life, size, bounces and pull come from its weapon.
struct BattleBulletNew {
  int Id = 0;
  /// Milliseconds from touching a target to the first hit.
  int DamageTime = 0;
  /// When it sets off the weapon TriggerPara: "Hit", "Hit2", "Rebound" or "Death".
  std::string TriggerType;
  int TriggerPara = 0;
  /// The same for TriggerPara2, but only "Hit" and "Hit2" work.
  std::string TriggerType2;
  int TriggerPara2 = 0;
  /// Has no effect.
  int AntiBlock = 0;
  /// "Sprite", "Skeletal", "Explosion" or "Animation".
  std::string AssetType;
  /// Under Prefab/Fight/Bullet/.
  std::string Prefab;
  /// How a skeleton plays AniIn: "Once", "Loop", or "OnceLoop" for the first once and then the second.
  std::string AniType;
  /// name|name
  std::string AniIn;
  std::string AniOut;
  /// Under Prefab/Fight/Effect/.
  std::string HitEffect;
  /// Has no effect.
  std::string HitSFX;
  /// "Sprite", "Skeletal" or "Explosion"; anything else is an animated effect.
  std::string HitAssetType;
};
ROW_FIELDS(BattleBulletNew, Id, DamageTime, TriggerType, TriggerPara, TriggerType2, TriggerPara2, AntiBlock, AssetType,
           Prefab, AniType, AniIn, AniOut, HitEffect, HitSFX, HitAssetType)

/// A skill that the role picks in battle, or that a monster is born with.
struct BattleSkillNew {
  int Id = 0;
  std::string Name;
  /// {0} is the value of the first of Attributes.
  std::string Desc;
  /// Under Image/BattleSkill/.
  std::string Icon;
  /// "CommonSkill" is never offered; "ItemSkill" is counted in the item list; others need no special handling.
  std::string SkillType;
  /// In group "5" of TbCommonQuality.
  int SkillQual = 0;
  int Price = 0;  // Unused.
  /// Who gets Attributes and TriggerID: that group; 0: the holder; -1: the holder, whose weapons are then updated.
  int WeaponGroup = 0;
  /// type|value,..., all of which must hold for an offer: 1 waves done, 2 held fewer times than, 3 holds skill, 4 holds
  /// weapon group, 5 wears weapon type, 6 lacks skill, 7 chapter above.
  std::string Unlock;
  /// In the draw of offers.
  int Weight = 0;
  /// weaponId|...
  std::string WeaponAdd;
  /// weaponId|...
  std::string WeaponDel;
  /// code|value,... with raw values; for a weapon group also code|value|code2|value2.
  std::string Attributes;
  /// buffId|kind|value: adds to the "BuffLayer", "BuffPara" or "BuffTime" of a buff that the holder gives out.
  std::string BuffModify;
  /// TbBattleSkillTriggerNew id|...
  std::string TriggerID;
  std::string AddSkill;  // Unused.
};
ROW_FIELDS(BattleSkillNew, Id, Name, Desc, Icon, SkillType, SkillQual, Price, WeaponGroup, Unlock, Weight, WeaponAdd,
           WeaponDel, Attributes, BuffModify, TriggerID, AddSkill)

/// A buff that sits on a character in layers.
struct BattleSkillBuffNew {
  int BuffId = 0;
  std::string Icon;        // Unused.
  std::string Effect;      // Unused.
  std::string EffectType;  // Unused.
  /// "3": applied again every ConditionNum milliseconds; "4": goes to weapon group ConditionNum, below 0 to all.
  std::string EffectCondition;
  int ConditionNum = 0;
  int LayerLimit = 0;
  /// Milliseconds.
  int Duration = 0;
  /// The attribute code that it changes; 0: none.
  int ModifyState = 0;
  /// The raw value of that change.
  int StatusNum = 0;
  /// 1 frozen, 2 bleeding, 5 invulnerable.
  int SpecialBuff = 0;
  /// Bleeding: share of the caster's attack, per 10000.
  int SpecialParam1 = 0;
  /// Has no effect.
  std::string SpecialParam2;
  /// buffId|... that it removes.
  std::string Replace;
  /// buffId|... that it keeps out.
  std::string Exclude;
  /// Tint 1 to 4 of a sprite monster; the lowest present wins.
  int EffColour = 0;
};
ROW_FIELDS(BattleSkillBuffNew, BuffId, Icon, Effect, EffectType, EffectCondition, ConditionNum, LayerLimit, Duration,
           ModifyState, StatusNum, SpecialBuff, SpecialParam1, SpecialParam2, Replace, Exclude, EffColour)

/// What may happen whenever a bullet of a weapon group does damage.
struct BattleSkillTriggerNew {
  int Id = 0;
  /// The trigger that this row upgrades; its own id for a base trigger.
  int Group = 0;
  /// Has no effect.
  std::string Type;
  /// What TriggerPara is: "Chances" per 10000, "Times" for every n-th hit, or "TimeInterval" in milliseconds.
  std::string TriggerType;
  std::string TriggerPara;
  int TriggerPro = 0;  // Unused.
  /// "Self" or "Enemy".
  std::string TargetType;
  /// "BeatBack", or "Weapon" to set off the weapon EventPara.
  std::string EventType;
  int EventPara = 0;
  /// buffId|layers
  std::string BuffID;
};
ROW_FIELDS(BattleSkillTriggerNew, Id, Group, Type, TriggerType, TriggerPara, TriggerPro, TargetType, EventType,
           EventPara, BuffID)

/// One step in a monster's round of actions.
struct BattleBossAction {
  int Id = 0;
  int BossID = 0;  // Unused.
  /// Neighbours in a monster's list that share a value other than 0 are alternatives, drawn by Weight.
  int ActionOrder = 0;
  int Weight = 0;
  /// "Idle", "Run", "Weapon", "Rush" or "Jump".
  std::string ActionType;
  /// type|value,...: 1 the role is within that distance; 2 value * health / 10000 is at most the maximum health, so
  /// 20000 means half or less.
  std::string ActionCondition;
  /// "Idle" and "Run": milliseconds; "Weapon": a weapon id; "Rush": speed|milliseconds.
  std::string Para;
  /// Milliseconds.
  std::string ActionCD;
  /// Milliseconds of warning.
  int PrepTime = 0;
  /// Milliseconds without collisions, to which 0.4 seconds are added.
  int NotCrashTime = 0;
  /// How PrepAni (name|name) plays: "Once", "Loop" or "OnceLoop".
  std::string PrepAniType;
  std::string PrepAni;
  /// Above 0: the warning follows the role.
  int PrepLockTarg = 0;
  /// "Direction" (the default) or "Position".
  std::string WarningType;
  /// Under Prefab/Fight/Effect/.
  std::string WarningPrefab;
  /// Played once before the warning, by skeletons only.
  std::string BeforeAni;
  /// The same choices as PrepAniType, for AttackAni.
  std::string AttackAniType;
  std::string AttackAni;
  /// Milliseconds from the start of the attack until the weapon fires.
  int AttackTime = 0;
  int StepOffsetTime = 0;  // Unused.
};
ROW_FIELDS(BattleBossAction, Id, BossID, ActionOrder, Weight, ActionType, ActionCondition, Para, ActionCD, PrepTime,
           NotCrashTime, PrepAniType, PrepAni, PrepLockTarg, WarningType, WarningPrefab, BeforeAni, AttackAniType,
           AttackAni, AttackTime, StepOffsetTime)

/// The older form of BattleBulletNew. Unused.
struct BattleBullet {
  int Id = 0;
  int WeaponIDChild = 0;
  int Summonid = 0;
  int ResType = 0;
  std::string Effect;
  int SkeletalType = 0;
  std::string SkeletalSort;
  std::string SkeletalDie;
  int DmgRange = 0;
  float EffectRange = 0;
  std::string BulletBlastEffect;
  float BulletBlastRange = 0;
  std::string HitSound;
};
ROW_FIELDS(BattleBullet, Id, WeaponIDChild, Summonid, ResType, Effect, SkeletalType, SkeletalSort, SkeletalDie,
           DmgRange, EffectRange, BulletBlastEffect, BulletBlastRange, HitSound)

/// The older form of BattleSkillNew. Unused.
struct BattleSkill {
  int Id = 0;
  std::string Name;
  std::string Desc;
  std::string Icon;
  int Group = 0;
  std::string LevelCondition;
  std::string Prepare;
  int Weaponid = 0;
  float Atk = 0;
  float Cd = 0;
  float ContainDamage = 0;
  int AtkRange = 0;
  float BulletRange = 0;
  float Speed = 0;
  int Num = 0;
  int Penetrate = 0;
  float AliveTime = 0;
  float DieRange = 0;
  float DieDamage = 0;
  int Prop = 0;
  int BuffID = 0;
  std::string BuffTriger;
  int BuffTarget = 0;
  std::string BuffEventType;
  std::string BuffEventTrigger;
  int BuffEventTarget = 0;
};
ROW_FIELDS(BattleSkill, Id, Name, Desc, Icon, Group, LevelCondition, Prepare, Weaponid, Atk, Cd, ContainDamage,
           AtkRange, BulletRange, Speed, Num, Penetrate, AliveTime, DieRange, DieDamage, Prop, BuffID, BuffTriger,
           BuffTarget, BuffEventType, BuffEventTrigger, BuffEventTarget)

/// The older form of BattleSkillBuffNew. Unused.
struct BattleSkillBuff {
  int BuffId = 0;
  std::string Icon;
  std::string Effect;
  std::string EffectCondition;
  int ConditionNum = 0;
  int LayerLimit = 0;
  int Duration = 0;
  int ModifyState = 0;
  int StatusNum = 0;
  int SpecialBuff = 0;
  int SpecialParam1 = 0;
  int SpecialParam2 = 0;
  std::string Replace;
  std::string Exclude;
};
ROW_FIELDS(BattleSkillBuff, BuffId, Icon, Effect, EffectCondition, ConditionNum, LayerLimit, Duration, ModifyState,
           StatusNum, SpecialBuff, SpecialParam1, SpecialParam2, Replace, Exclude)

/// The older form of BattleWeaponNew. Unused.
struct BattleWeapon {
  int WeaponId = 0;
  int WeaponType = 0;
  int WeaponTriggerType = 0;
  int WeaponTarget = 0;
  int WeaponRange = 0;
  float DamageRatio = 0;
  float WeaponCD = 0;
  float ContainDamage = 0;
  int GunFireType = 0;
  int WeaponNumOnce = 0;
  float WeaponTimeOnce = 0;
  int ShootAngle = 0;
  int Num = 0;
  int BulletId = 0;
  float BulletRange = 0;
  float BulletSpeed = 0;
  int Penetrate = 0;
  float AliveTime = 0;
  float DieRange = 0;
  float DieDamage = 0;
  int SkillShowType = 0;
  std::string SkillShowRes;
};
ROW_FIELDS(BattleWeapon, WeaponId, WeaponType, WeaponTriggerType, WeaponTarget, WeaponRange, DamageRatio, WeaponCD,
           ContainDamage, GunFireType, WeaponNumOnce, WeaponTimeOnce, ShootAngle, Num, BulletId, BulletRange,
           BulletSpeed, Penetrate, AliveTime, DieRange, DieDamage, SkillShowType, SkillShowRes)

}  // namespace cfg
