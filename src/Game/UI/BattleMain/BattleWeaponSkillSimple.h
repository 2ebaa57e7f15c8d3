#pragma once

#include <memory>
#include <vector>

#include "Game/Fight/Logic/PauseLogic.h"
#include "Game/UI/BattleMain/BattleWeaponSkillSimpleBase.h"

namespace cfg {
struct BattleSkillNew;
}

namespace velmarsk {

class AbstractWeapon;
class WeaponAttribute;

/// A weapon slot of the battle screen. It shows the weapon of one slot, counts the item skills taken for that weapon's
/// group, and runs the cooldown bar down from each first shot of a fire cycle while the battle runs.
class BattleWeaponSkillSimple : public LogicOf<BattleWeaponSkillSimpleBase, PauseLogic> {
 public:
  /// The icon of slot 1, whatever weapon sits there.
  static constexpr std::string_view kMainWeaponIcon = "Image/BattleSkill/BattleSkill_MainWeapon";

  /// Each cell shows the role's weapon of the slot at its index plus one, or hides.
  static void RefreshWeaponUI(const std::vector<Ref<BattleWeaponSkillSimpleBase>>& cells);

  void OnEnabled() override;
  void OnDisabled() override;
  std::shared_ptr<ICharacter> GetCharacter() const override { return nullptr; }

  /// Shows `weapon` as the cell of slot `pos`; without a weapon the cell hides.
  void Init(int pos, const std::shared_ptr<AbstractWeapon>& weapon);
  void InitDefault(int pos);
  /// Counts the role's item skills of the cell's group again.
  void RefreshNum();
  /// Shows `num`, or nothing below 2.
  void RefreshNum(int num);
  /// A new cycle of `cd` seconds; the bar shows only for a real cooldown.
  void RefreshCd(float cd);

  /// The slot, 1 to 5; -1 for a cell that shows something other than a weapon.
  int Pos = 0;
  int WeaponId = 0;
  int WeaponGroup = 0;
  int Num = 0;
  float Cd = 0;
  /// Seconds of cooldown left.
  float CdTime = 0;

 protected:
  void OnPauseUpdate() override;
  /// The quality frame of a group "5" quality; 0 keeps the template's frame.
  void SetQualityFrame(int quality) const;

 private:
  void OnSelectSkillFinish(const cfg::BattleSkillNew& skill);
  void OnWeaponStartFire(const WeaponAttribute& attribute);
};

}  // namespace velmarsk
