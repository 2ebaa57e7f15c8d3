#pragma once

#include <string>

#include "Data/RowFields.h"

namespace cfg {

/// A chapter. Ids run 1, 2, 3 ... in row order.
struct PlayLevelMain {
  int Id = 0;
  /// A TbBattleLevelMain id.
  int Level = 0;
  /// Text key.
  std::string ChapterName;
  /// Under Image/Mission/.
  std::string Picture;
  /// Text key.
  std::string ChapterDesc;
  /// A whole number: the gold that the slot machine's rates apply to.
  std::string GoldBase;
  /// id|count; the count is paid as gold.
  std::string FailReward;
  /// id|count; the count is paid as gold.
  std::string WinReward;
  /// lost|won
  std::string ExpReward;
  /// TbReward id|id|id, one for each box.
  std::string ChapterReward;
};
ROW_FIELDS(PlayLevelMain, Id, Level, ChapterName, Picture, ChapterDesc, GoldBase, FailReward, WinReward, ExpReward,
           ChapterReward)

/// The hard mode of the chapter with the same id.
struct PlayChallengeTalent {
  int Id = 0;
  std::string Title;
  std::string Image;  // Unused.
  int Unlock = 0;     // Unused.
  /// A TbBattleLevelMain id.
  int Levelid = 0;
  std::string BuffLv1;  // Unused.
  std::string BuffLv2;  // Unused.
  std::string BuffLv3;  // Unused.
  /// TbReward id|id|id, one for each box.
  std::string Reward;
};
ROW_FIELDS(PlayChallengeTalent, Id, Title, Image, Unlock, Levelid, BuffLv1, BuffLv2, BuffLv3, Reward)

/// A level of the gold challenge. Rows rise by Unlock.
struct PlaychallengeGold {
  /// A TbBattleLevelMain id.
  int Id = 0;
  /// The chapter from which this is the level played.
  int Unlock = 0;
};
ROW_FIELDS(PlaychallengeGold, Id, Unlock)

/// The affixes of a daily challenge at each difficulty.
struct PlaychallengeDaily {
  /// A TbBattleLevelMain id.
  int Id = 0;
  /// TBPlayAffixes id|..., as are the other two.
  std::string AffixesLevel1;
  std::string AffixesLevel2;
  std::string AffixesLevel3;
};
ROW_FIELDS(PlaychallengeDaily, Id, AffixesLevel1, AffixesLevel2, AffixesLevel3)

/// An affix of the daily challenge. It is only shown; nothing applies it.
struct PlayAffixes {
  int Id = 0;
  /// Picks the name's colour from constant 905.
  int Type = 0;
  std::string Name;
  std::string Desc;
  /// Under Image/Affixes/.
  std::string Image;
  std::string Skill;  // Unused.
};
ROW_FIELDS(PlayAffixes, Id, Type, Name, Desc, Image, Skill)

}  // namespace cfg
