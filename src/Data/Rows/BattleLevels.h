#pragma once

#include <string>

#include "Data/RowFields.h"

namespace cfg {

/// A battle level: its map, waves and warnings.
struct BattleLevelMain {
  int Id = 0;
  /// 1: a chapter, 3: the gold challenge, 4: a daily challenge, which shows its affixes first.
  int Type = 0;
  std::string Condition;  // Unused.
  int MapGenerate = 0;    // Unused.
  /// Under Prefab/Fight/Map/.
  std::string MapRes;
  /// waveId|hpRate|atkRate,... in play order: a TBBattleCreateRound id and two multipliers per 10000.
  std::string Monster;
  /// second|kind|cameraOffset,...: warnings of kind 1 (monster tide) or 2 (boss), shown 6 seconds early. The offset is
  /// added to the camera's size. Never empty.
  std::string Event;
  /// Multiplies the health of every monster; 1 leaves it as it is.
  float MonsterHp = 0;
  /// The same for their attack.
  float MonsterAtk = 0;
  int Revive = 0;  // Unused.
};
ROW_FIELDS(BattleLevelMain, Id, Type, Condition, MapGenerate, MapRes, Monster, Event, MonsterHp, MonsterAtk, Revive)

/// What an hour of patrol earns. The id is the chapter.
struct BattleLevelMainIdle {
  int Id = 0;
  /// itemId|count, as are the other text cells.
  std::string IdleGold;
  int IdleExp = 0;
  std::string IdleDna;
  std::string IdlePaper;
  std::string IdleEqu;
};
ROW_FIELDS(BattleLevelMainIdle, Id, IdleGold, IdleExp, IdleDna, IdlePaper, IdleEqu)

/// A wave.
struct BattleCreateRound {
  int Id = 0;
  /// Seconds until the next wave. Once a boss has come, the wave lasts until its bosses are dead.
  int Time = 0;
  /// startSecond|seconds|recipeId|hpRate|atkRate,...: TbBattleCreateMonster ids with multipliers per 10000.
  std::string Monster;
  /// recipeId|...: the entries that spawn as bosses.
  std::string Boss;
};
ROW_FIELDS(BattleCreateRound, Id, Time, Monster, Boss)

/// A spawn recipe: what appears, where and how often.
struct BattleCreateMonster {
  int Id = 0;
  /// kind|id: 1 or "Monster" with a TbBattleMonsterGroup id, 2 or "Element" with a TbBattleLevelEleMent id.
  std::string TargetRefresh;
  /// How many appear at once.
  int MonsterNum = 0;
  /// x|y: 1 follows the role on that axis, anything else stays at 0.
  std::string Anchor;
  /// The offset from the anchor: 1 ring, 2 rectangles, 3 fixed, anything else none.
  int PositionType = 0;
  /// Ring: minRadius|maxRadius; rectangles: x1|y1|x2|y2,...; fixed: x|y.
  std::string PositionParam;
  /// Seconds between spawns; 0: only once; -1: every second.
  int Speed = 0;
  /// The chance per 10000 that a spawn is skipped. 10000 and above never skip, like 0.
  int OperatePro = 0;
  /// id|id|...,...: a kill drops one TbBattleLevelEleMent of each group; id 0 is nothing.
  std::string DropElement;
  int Move = 0;                   // Unused.
  int MoveParam = 0;              // Unused.
  int SpecialAction = 0;          // Unused.
  std::string SpecialActionPara;  // Unused.
};
ROW_FIELDS(BattleCreateMonster, Id, TargetRefresh, MonsterNum, Anchor, PositionType, PositionParam, Speed, OperatePro,
           DropElement, Move, MoveParam, SpecialAction, SpecialActionPara)

/// A kind of monster.
struct BattleMonsterGroup {
  int Id = 0;
  std::string Name;
  /// 1 sprites, 2 skeleton.
  int AnimationType = 0;
  /// The template, under Prefab/Fight/Enemy0/.
  std::string Skeletal;
  /// 1 minion, 2 elite, 3 boss.
  int Type = 0;
  int CanFly = 0;  // Unused.
  int HP = 0;
  float ReduceRate = 0;  // Unused.
  int CollisionDamage = 0;
  /// Contact hits a second: a rate, despite the name.
  float CollisionCD = 0;
  /// Has no effect.
  int WeaponID = 0;
  /// Map units a second.
  int Speed = 0;
  int Destroy = 0;      // Unused.
  int DestroyTime = 0;  // Unused.
  /// TbBattleSkillNew id|...
  std::string MonsterSkill;
  int BossSkillRelease = 0;   // Unused.
  float BossCommonSkill = 0;  // Unused.
  /// TbBattleBossAction id|...
  std::string ActionID;
};
ROW_FIELDS(BattleMonsterGroup, Id, Name, AnimationType, Skeletal, Type, CanFly, HP, ReduceRate, CollisionDamage,
           CollisionCD, WeaponID, Speed, Destroy, DestroyTime, MonsterSkill, BossSkillRelease, BossCommonSkill,
           ActionID)

/// A kind of pickup.
struct BattleLevelEleMent {
  int Id = 0;
  std::string Desc;  // Unused.
  /// The template, under Prefab/Fight/Element/.
  std::string Icon;
  /// 0 nothing, 1 bomb, 2 magnet, 3 heal, 4 skill chest, 6 gold, 8 slot machine. Any other makes no pickup.
  int Trigger = 0;
  /// Bomb: monsterType|share,... of maximum health per 10000. Magnet: id|... of what it pulls, empty for all. Heal:
  /// share per 10000. Gold: mode|value, where any mode but 1 gives a tenth. Row 401: count|weight,... of the skills in
  /// a chest.
  std::string Param;
  /// Played on the role, under Prefab/Fight/Effect/.
  std::string Effect;
};
ROW_FIELDS(BattleLevelEleMent, Id, Desc, Icon, Trigger, Param, Effect)

/// A level of the role within a battle. The last one is the cap.
struct BattleLevelUp {
  /// The level.
  int BattleId = 0;
  /// The running total at which this level is complete.
  int NeedExp = 0;
};
ROW_FIELDS(BattleLevelUp, BattleId, NeedExp)

/// Unused.
struct BattleLevelGold {
  int Id = 0;
  std::string Desc;
  int Chapter = 0;
  std::string ChapterName;
  std::string Picture;
  int Subchapter = 0;
  std::string SubchapterName;
  int MapGenerate = 0;
  std::string MapRes;
  std::string InitialExp;
  std::string TimeInterval;
  std::string MonsterID;
  std::string MonsterNum;
  std::string Prefab;
  std::string BornRate;
  std::string BornLocation;
  std::string StageTime;
  std::string StageType;
  std::string Prison;
  std::string ClearReward;
  std::string ChestReward1;
  std::string ChestReward2;
  std::string ChestReward3;
};
ROW_FIELDS(BattleLevelGold, Id, Desc, Chapter, ChapterName, Picture, Subchapter, SubchapterName, MapGenerate, MapRes,
           InitialExp, TimeInterval, MonsterID, MonsterNum, Prefab, BornRate, BornLocation, StageTime, StageType,
           Prison, ClearReward, ChestReward1, ChestReward2, ChestReward3)

/// Unused.
struct BattleGenerategroup {
  int Id = 0;
  int MonsterNum = 0;
  int Prefeb = 0;
  int Speed = 0;
  int Position = 0;
  std::string Para1;
  int MaxMonsterNum = 0;
};
ROW_FIELDS(BattleGenerategroup, Id, MonsterNum, Prefeb, Speed, Position, Para1, MaxMonsterNum)

/// Unused.
struct BattleDrop {
  int Id = 0;
  int ElementId = 0;
};
ROW_FIELDS(BattleDrop, Id, ElementId)

}  // namespace cfg
