#pragma once

#include <string>

#include "Data/RowFields.h"

namespace cfg {

/// A tuning constant. Ids are grouped by feature: 2xx patrol, 3xx gem shop, 5xx mostly battle, 6xx player level, 7xx
/// item looks, 8xx reminders, 9xx challenges, 10xx weapon skills, 11xx car run.
struct DataConfig {
  int Id = 0;
  std::string Name;  // Unused.
  /// A number or a list; its form depends on the id.
  std::string Value;
};
ROW_FIELDS(DataConfig, Id, Name, Value)

/// How one quality of one group of things looks.
struct CommonQuality {
  int Id = 0;  // Unused.
  /// The group: "1" items and resources, "2" equipment, "3" equipment skills, "5" battle skills and weapons.
  std::string Type;
  int Quality = 0;
  std::string Name;
  /// Hex digits without "#".
  std::string Color;
  /// Under Image/Common/; in group "3" the title background, under Image/Equip/.
  std::string ImgFrame;
  /// Group "2": a badge, none when empty; "5": the background of a skill entry; both under Image/Common/. Group "3":
  /// the mark of a skill under Image/Equip/, which needs a "_lock" twin.
  std::string ImgAdd;
  /// The text on the badge.
  std::string NumAdd;
  /// Group "1": what lies behind the slot icon of an equipment item, under Image/Common/.
  std::string ImgEquip;
};
ROW_FIELDS(CommonQuality, Id, Type, Quality, Name, Color, ImgFrame, ImgAdd, NumAdd, ImgEquip)

/// A kind of item.
struct Item {
  /// Above 1000, which tells it from a resource.
  int Id = 0;
  /// 106 equipment, 107 material for one slot; other types only group the items.
  int Type = 0;
  /// In group "1" of TbCommonQuality.
  int Quality = 0;
  std::string Name;
  std::string Desc;
  /// A whole sprite path.
  std::string Icon;
  std::string IconText;  // Unused.
  /// Type 106: a TBEquipMain id; type 107: a TBEquipPart id; a usable pack: the TbReward id of its content.
  std::string Para1;
  std::string Para2;  // Unused.
  /// 1: listed in the bag.
  int BagShow = 0;
  /// The bag lists by ascending value.
  int BagSort = 0;
  /// 1: a usable pack.
  int BagUse = 0;
  int QuickUse = 0;       // Unused.
  int RequiredLevel = 0;  // Unused.
  std::string SourceId;   // Unused.
  int ShowChance = 0;     // Unused.
};
ROW_FIELDS(Item, Id, Type, Quality, Name, Desc, Icon, IconText, Para1, Para2, BagShow, BagSort, BagUse, QuickUse,
           RequiredLevel, SourceId, ShowChance)

/// A currency: 1 is gold, 2 diamonds.
struct Res {
  /// Below 100, which tells it from an item.
  int Id = 0;
  /// In group "1" of TbCommonQuality.
  int Quality = 0;
  int Type = 0;  // Unused.
  std::string Name;
  std::string Desc1;  // Unused.
  std::string Desc;
  std::string Desc2;  // Unused.
  /// A whole sprite path.
  std::string Icon;
  std::string SourceId;     // Unused.
  std::string CityConvert;  // Unused.
};
ROW_FIELDS(Res, Id, Quality, Type, Name, Desc1, Desc, Desc2, Icon, SourceId, CityConvert)

/// A kind of energy. The player's own maximum and rate come from the first row, whatever its id.
struct Energy {
  int Id = 0;
  std::string Type;  // Unused.
  int MaxPoint = 0;
  /// Seconds for one point.
  int RestoreSec = 0;
  int RestorePoint = 0;  // Unused.
  /// price|price|...: diamonds for the first, second ... purchase. The count of purchases never starts over.
  std::string Price;
  /// Energy for one purchase.
  int BuyNum = 0;
  /// Ads a day.
  int AdMax = 0;
  /// Energy for one ad.
  int AdNum = 0;
};
ROW_FIELDS(Energy, Id, Type, MaxPoint, RestoreSec, RestorePoint, Price, BuyNum, AdMax, AdNum)

/// A bundle of resources and items, which other tables name by its id.
struct RewardData {
  int Id = 0;
  int Type = 0;  // Unused.
  /// id|amount,...
  std::string Content;
  std::string Weight;       // Unused.
  std::string ExtraReward;  // Unused.
};
ROW_FIELDS(RewardData, Id, Type, Content, Weight, ExtraReward)

/// An attribute that equipment and talents raise.
struct EffectBuff {
  int Id = 0;
  std::string Name;
  /// Under Image/Buff/.
  std::string Icon;
  int RoundNum = 0;          // Unused.
  int SuperpositionNum = 0;  // Unused.
  int Type = 0;              // Unused.
  /// How a value is shown: 10000 as a whole percentage, 1 as it is, anything else not at all.
  int ValueType = 0;
  int Para = 0;           // Unused.
  std::string ParaType1;  // Unused.
  std::string Para1;      // Unused.
  std::string ParaType2;  // Unused.
  std::string Para2;      // Unused.
  std::string ParaType3;  // Unused.
  std::string Para3;      // Unused.
  std::string ParaType4;  // Unused.
  std::string Para4;      // Unused.
  int Group = 0;          // Unused.
  int DungeonId = 0;      // Unused.
};
ROW_FIELDS(EffectBuff, Id, Name, Icon, RoundNum, SuperpositionNum, Type, ValueType, Para, ParaType1, Para1, ParaType2,
           Para2, ParaType3, Para3, ParaType4, Para4, Group, DungeonId)

/// Unused.
struct Status {
  int Id = 0;
  std::string StatusDesc;
  int Buffid = 0;
  int Group = 0;
  int Show = 0;
  std::string Image;
  std::string Key;
  int Order = 0;
};
ROW_FIELDS(Status, Id, StatusDesc, Buffid, Group, Show, Image, Key, Order)

}  // namespace cfg
