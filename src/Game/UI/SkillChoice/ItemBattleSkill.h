#pragma once

#include <string>

#include "Game/UI/SkillChoice/ItemBattleSkillBase.h"

namespace cfg {
struct BattleSkillNew;
}

namespace velmarsk::UI::Battle {

/// Fills an offered skill card from its row and tells the choice window when the player taps it. A taken card keeps
/// its place in the row with its body hidden, and ignores taps.
class ItemBattleSkill : public LogicOf<ItemBattleSkillBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void Init(int skillId, bool isNew, bool pro, int price, int currency, bool isLock, bool isSold);
  /// Red while the currency cannot pay the price.
  void UpdatePriceColor(int currency);
  void UpdateLockState(bool isLock);
  void MackSold(bool isSold);
  Vec3 IconPosition() const;
  void Destroy();

  /// The figure that a skill's description shows: its first attribute's value, as a percentage when the attribute
  /// counts in ten-thousandths; empty without attributes, and empty with an error logged when the cell or the
  /// attribute's row is bad.
  static std::string DescArgument(const cfg::BattleSkillNew& row);

  int SkillId = 0;
  int Price = 0;
  bool IsSold = false;

 private:
  /// Throws on a malformed cell or a missing attribute row.
  static std::string FirstAttributeValue(const cfg::BattleSkillNew& row);
  void OnTap();
};

}  // namespace velmarsk::UI::Battle
