#pragma once

#include <string>

#include "Data/RowFields.h"

namespace cfg {

/// One stage of an achievement.
struct TaskAchieve {
  int Id = 0;
  /// {0} is Para1, {1} the name of the quality Para2.
  std::string Name;
  /// A TbTaskAchieveType key.
  int TaskType = 0;
  /// The count to reach.
  int Para1 = 0;
  /// In group "1" of TbCommonQuality; 0: none.
  int Para2 = 0;
  /// One TbReward id.
  std::string Reward;
  int NextId = 0;  // Unused.
  /// The TBSystemopen function that must be open for it to show; 0: none.
  int Unlock = 0;
};
ROW_FIELDS(TaskAchieve, Id, Name, TaskType, Para1, Para2, Reward, NextId, Unlock)

/// Where the go-to button of a type of achievement leads.
struct TaskAchieveType {
  int TypeAchieve = 0;
  int TypeTask = 0;  // Unused.
  int Para = 0;      // Unused.
  /// A TBGuideMain id.
  int Guide = 0;
};
ROW_FIELDS(TaskAchieveType, TypeAchieve, TypeTask, Para, Guide)

/// A daily or weekly task. Ids run 1, 2, 3 ... without gaps, the daily tasks first.
struct TaskRecurring {
  int Id = 0;
  int Type = 0;  // Unused.
  /// {0} is Para1.
  std::string Name;
  int Condition = 0;  // Unused.
  /// The count to reach.
  int Para1 = 0;
  int Para2 = 0;   // Unused.
  int Unlock = 0;  // Unused.
  int Point = 0;
  /// The TBGuideMain id of its go-to button.
  int Guide = 0;
};
ROW_FIELDS(TaskRecurring, Id, Type, Name, Condition, Para1, Para2, Unlock, Point, Guide)

/// A chest for task points. Row order pairs the chests with the server's flags.
struct TaskRecurringChest {
  /// Up to 4 for daily chests, from 5 for weekly ones.
  int Id = 0;
  /// 1 daily, 2 weekly.
  int Type = 0;
  int Pos = 0;  // Unused.
  /// Points needed.
  int Point = 0;
  /// One TbReward id.
  std::string Reward;
};
ROW_FIELDS(TaskRecurringChest, Id, Type, Pos, Point, Reward)

/// A sign-in reward. The seven day rows stand in the order of the days.
struct TaskSign {
  /// From 8 for chests.
  int Id = 0;
  /// 1 a day, 2 a chest.
  int Type = 0;
  int Sort = 0;  // Unused.
  /// Sign-ins needed for a chest.
  int Condition = 0;
  /// One TbReward id.
  std::string Reward;
};
ROW_FIELDS(TaskSign, Id, Type, Sort, Condition, Reward)

/// An activity. Only 1002, the seven-day challenge, is read.
struct Activity {
  int Id = 0;
  std::string Name;
  int Type = 0;              // Unused.
  std::string Icon;          // Unused.
  std::string Banner;        // Unused.
  std::string BannerTittle;  // Unused.
  std::string Desc;
  std::string ShowUiType;     // Unused.
  int Priority = 0;           // Unused.
  int Onoff = 0;              // Unused.
  std::string Condition;      // Unused.
  std::string ShowCondition;  // Unused.
  std::string TableInfo;      // Unused.
  int TableInfoType = 0;      // Unused.
  std::string RankType;       // Unused.
  int FestivalEntrance = 0;   // Unused.
  int ExtraDisplayHour = 0;   // Unused.
};
ROW_FIELDS(Activity, Id, Name, Type, Icon, Banner, BannerTittle, Desc, ShowUiType, Priority, Onoff, Condition,
           ShowCondition, TableInfo, TableInfoType, RankType, FestivalEntrance, ExtraDisplayHour)

/// Unused.
struct ActivityBattlePass {
  int Id = 0;
  int TableInfoType = 0;
  int Tab = 0;
  int Order = 0;
  int Condition = 0;
  int PayId = 0;
  int QuestReward = 0;
  int Flash = 0;
};
ROW_FIELDS(ActivityBattlePass, Id, TableInfoType, Tab, Order, Condition, PayId, QuestReward, Flash)

/// Unused.
struct ActivityRankGroup {
  int IdGroup = 0;
  std::string Type;
};
ROW_FIELDS(ActivityRankGroup, IdGroup, Type)

/// Unused.
struct ActivityRankReward {
  int Id = 0;
  int ActivityId = 0;
  int Type = 0;
  int Day = 0;
  int Ranklow = 0;
  int RankHigh = 0;
  int Reward = 0;
  int Rankscore = 0;
};
ROW_FIELDS(ActivityRankReward, Id, ActivityId, Type, Day, Ranklow, RankHigh, Reward, Rankscore)

}  // namespace cfg
