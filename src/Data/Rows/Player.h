#pragma once

#include <string>

#include "Data/RowFields.h"

namespace cfg {

/// A player level. They run from 1 without gaps.
struct PlayerLevel {
  int LevelID = 0;
  /// From this level to the next.
  int NeedExp = 0;
};
ROW_FIELDS(PlayerLevel, LevelID, NeedExp)

/// A talent. The main track comes first and then the side talents, each in the order of Row.
struct PlayerTalent {
  /// Main track: 10000 + Row. Side talents have consecutive ids.
  int Id = 0;
  /// 1 main track, 2 side.
  int Type = 0;
  /// The place on the track, from 1.
  int Row = 0;
  std::string Name;
  /// {0} is Para.
  std::string Desc;
  /// Text key of an extra line.
  std::string Desc2;
  /// Under Image/Talent/, with a "_Gray" twin.
  std::string Icon;
  /// The player level needed.
  int Unlocklevel = 0;
  /// 1: shows that level as a badge.
  int Levelicon = 0;
  /// currency|amount: 1 gold, 2 gems, or an item id.
  std::string Cost;
  /// A TbEffectBuff id.
  int Buff = 0;
  /// The number added to that buff.
  std::string Para;
};
ROW_FIELDS(PlayerTalent, Id, Type, Row, Name, Desc, Desc2, Icon, Unlocklevel, Levelicon, Cost, Buff, Para)

/// A leaderboard task.
struct PlayerRank {
  int Id = 0;
  /// The leaderboard that it belongs to.
  int RankType = 0;
  int TaskType = 0;  // Unused.
  int TaskPara = 0;  // Unused.
  /// Shown as it is: not a text key.
  std::string TaskDesc;
  /// A TbReward id.
  int Reward = 0;
};
ROW_FIELDS(PlayerRank, Id, RankType, TaskType, TaskPara, TaskDesc, Reward)

/// A weapon skill raised in the lobby. Constant 1010 holds the prices of its levels.
struct PlayerWeaponskill {
  /// 1 to 5.
  int Id = 0;
  std::string Name;
  /// Under Image/BattleSkill/.
  std::string Img;
  std::string Desc;
  int Unlock = 0;  // Unused.
  /// The weapon whose values the window shows as the base.
  int Weapon = 0;
  /// The group that it strengthens in battle.
  int WeaponGroup = 0;
  /// TbBattleAttribute code|...
  std::string ShowAttribute;
  /// TbBattleSkillNew id|..., one for each level listed in constant 1011.
  std::string Skill;
  /// value|value|...,...: one entry a level, one raw value for each code of ShowAttribute.
  std::string UpgradeAttribute;
};
ROW_FIELDS(PlayerWeaponskill, Id, Name, Img, Desc, Unlock, Weapon, WeaponGroup, ShowAttribute, Skill, UpgradeAttribute)

}  // namespace cfg
