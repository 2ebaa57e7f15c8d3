/*
 * Looks up a piece's table rows on each call, by its Id and, for the upgrade prices, by its Level,
 * so a changed id or level takes effect at once. The skill list is kept instead, so UpdateSkill
 * has to run after each change of Id.
 */
#include "Game/UI/Equip/EquipData.h"

#include "Core/Event/EventCenter.h"
#include "Game/Data/ServerDataDefine.h"
#include "Game/Table/TableManager.h"

namespace velmarsk {

// Id has to be declared before Name, since Item() reads it while the members are still being set.
EquipData::EquipData(const TUserEquip& record)
    : Id(record.equipId), UUID(record.equipUUID), Level(record.lv), Name(Item().Name) {
  UpdateSkill();
}

void EquipData::Update(const TUserEquip& record) {
  if (record.equipUUID != UUID) {
    return;
  }
  // The quality event goes out while Level still has its old value; a record that changes both
  // raises two events.
  if (record.equipId != Id) {
    Id = Tables().TBEquipMain[record.equipId].Id;  // An id without a row throws before it can spoil the piece.
    UpdateSkill();
    EventCenter::Instance().Emit<EquipPtr>(EventId::EQUIP_QUALITY_CHANGE, shared_from_this());
  }
  if (record.lv != Level) {
    Level = record.lv;
    EventCenter::Instance().Emit<EquipPtr>(EventId::EQUIP_LEVEL_CHANGE, shared_from_this());
  }
}

void EquipData::UpdateSkill() {
  const cfg::EquipMain& row = EquipMain();
  EquipSkills.clear();
  for (const cfg::EquipSkill& skill : Tables().TBEquipSkill.DataList()) {
    if (skill.EquipId == row.Group) {
      EquipSkills.push_back({&skill, row.Qual < skill.Qual});
    }
  }
}

int EquipData::Att() const {
  const cfg::EquipMain& row = EquipMain();
  // Level 1 gives ParaBase alone; with a base of 100 and a growth of 10, level 5 gives 100 + 10 *
  // 4 = 140.
  return static_cast<int>(row.ParaBase + row.ParaGrow * (int64_t{Level} - 1));
}

int EquipData::WeaponSkill() const {
  return EquipMain().Weaponskill;
}

const cfg::EquipMain& EquipData::EquipMain() const {
  return Tables().TBEquipMain[Id];
}

const cfg::EquipPart& EquipData::EquipPart() const {
  return Tables().TBEquipPart[EquipMain().Part];
}

const cfg::EquipUpgrade& EquipData::EquipUpgrade() const {
  return Tables().TBEquipUpgrade[Level];
}

const cfg::Item& EquipData::Item() const {
  return Tables().TbItem[EquipMain().Itemid];
}

}  // namespace velmarsk
