#pragma once

#include <string>

#include "Data/RowFields.h"

namespace cfg {

/// A kind of equipment at one quality.
struct EquipMain {
  int Id = 0;
  /// The TbItem that gives it its name and icon.
  int Itemid = 0;
  /// Its family: EquipSkill::EquipId.
  int Group = 0;
  int Qual = 0;
  int Maxlevel = 0;
  /// 1: a special piece, marked with an S.
  int Sequip = 0;
  /// A TBEquipPart id; slot 1 holds the weapon.
  int Part = 0;
  /// What a battle skill's unlock condition 5 asks for.
  int Weapontype = 0;
  /// A TbBattleSkillNew id.
  int Weaponskill = 0;
  /// The TbEffectBuff that it raises by ParaBase + ParaGrow * (level - 1).
  int Buff = 0;
  int ParaBase = 0;
  int ParaGrow = 0;
  /// The equipment that merging turns it into.
  int Nextlevel = 0;
  /// count|id: further copies that a merge takes. When empty, CostItem applies.
  std::string CostOwn;
  /// count|quality|part,x|itemId: other pieces that a merge takes, and an item that may stand in for one; x is ignored.
  /// With both costs empty, this is the top quality.
  std::string CostItem;
  /// itemId|count,... that reverting the quality returns; empty: it cannot be reverted.
  std::string GetFallback;
};
ROW_FIELDS(EquipMain, Id, Itemid, Group, Qual, Maxlevel, Sequip, Part, Weapontype, Weaponskill, Buff, ParaBase,
           ParaGrow, Nextlevel, CostOwn, CostItem, GetFallback)

/// An equipment slot.
struct EquipPart {
  int Id = 0;
  /// Under Image/Equip/.
  std::string Image;
  /// Not a quality: the TbItem that levels up this slot's equipment.
  int Maxqual = 0;
};
ROW_FIELDS(EquipPart, Id, Image, Maxqual)

/// A skill that a family of equipment gains at a quality.
struct EquipSkill {
  /// The family: EquipMain::Group.
  int EquipId = 0;
  int Qual = 0;
  /// {0}, {1} ... are the values of Buff.
  std::string Desc;
  /// buffId|value,... with TbEffectBuff ids.
  std::string Buff;
  std::string DelBuff;  // Unused.
  /// 1: listed in the detail window.
  int Show = 0;
};
ROW_FIELDS(EquipSkill, EquipId, Qual, Desc, Buff, DelBuff, Show)

/// The price of an equipment level, the same for every kind.
struct EquipUpgrade {
  int Level = 0;
  /// The slot's material for the step to the next level.
  int CostItem = 0;
  int CostGold = 0;
  /// The sum of CostItem over the levels below, which a revert returns.
  int GetItem = 0;
  /// The same for CostGold.
  int GetGold = 0;
};
ROW_FIELDS(EquipUpgrade, Level, CostItem, CostGold, GetItem, GetGold)

}  // namespace cfg
