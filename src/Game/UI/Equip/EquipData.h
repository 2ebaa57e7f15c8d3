#pragma once

#include <memory>
#include <string>
#include <vector>

namespace cfg {
struct EquipMain;
struct EquipPart;
struct EquipSkill;
struct EquipUpgrade;
struct Item;
}  // namespace cfg

namespace velmarsk {

struct TUserEquip;

struct EquipSkill {
  const cfg::EquipSkill* Skill;
  /// The piece's quality is still below the skill's.
  bool IsLock;
};

/// One piece of equipment: an owned one, or a preview. The lookups throw for a missing row.
class EquipData : public std::enable_shared_from_this<EquipData> {
 public:
  explicit EquipData(const TUserEquip& record);

  /// Takes the record's id and level, and raises an event for each that changed; so it needs a piece that an EquipPtr
  /// holds. The record of another piece is ignored.
  void Update(const TUserEquip& record);
  void UpdateSkill();

  /// The value of the attribute that it raises.
  int Att() const;
  int WeaponSkill() const;

  const cfg::EquipMain& EquipMain() const;
  const cfg::EquipPart& EquipPart() const;
  const cfg::EquipUpgrade& EquipUpgrade() const;
  const cfg::Item& Item() const;

  /// A TBEquipMain id, which changes with the quality.
  int Id;
  /// The server's id of this very piece.
  const std::string UUID;
  int Level;
  /// The text key of the name that it had when it was made.
  const std::string Name;
  std::vector<EquipSkill> EquipSkills;
};

/// Also what EQUIP_LEVEL_CHANGE and EQUIP_QUALITY_CHANGE carry.
using EquipPtr = std::shared_ptr<EquipData>;

}  // namespace velmarsk
