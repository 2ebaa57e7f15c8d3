#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Base/Task.h"
#include "Game/UI/BattleChest/BattleChestSkillPopBase.h"

namespace cfg {
struct BattleSkillNew;
}

namespace velmarsk {

/// The battle chest. It pauses the battle and draws how many rewards it holds; opening it grants them all at once,
/// and then the rewards are revealed place by place and listed row by row. The player may skip the reveal, and closes
/// the window with a tap once the list is complete. A chest hands out gold only: no skill is ever offered into it,
/// so every place holds a gold entry of the tuning constants.
///
/// Taps that would lose the rewards or the way out are ignored: a tap beside the chest before it is opened, and a skip
/// once the list has begun.
class BattleChestSkillPop : public LogicOf<BattleChestSkillPopBase> {
 public:
  void OnBase() override;
  void OnShow() override;
  void OnStart() override;

  void Initialize() const;
  void OnOpenClick();
  void OnSkipClick();
  void OnBackTapCallback();

  /// The rewards of this chest, clamped to the places that the window has.
  int SkillNum() const { return _skillNum; }
  /// The gold that opening grants.
  int Coin() const { return coin; }
  bool IsPlayEnd() const { return _isPlayEnd; }

  /// The amount a skill's row shows: the value of the first entry of its Attributes, as that attribute is written;
  /// empty without one.
  static std::string SkillCountText(const cfg::BattleSkillNew& skill);

 private:
  /// The skills that a chest offers, of `count` wanted; a chest takes none.
  static std::vector<int> SkillOptions(int count);
  void DrawGold();
  Task<> WaitForAnimatorPlayFinish();
  Task<> InitSlot();
  Task<> InitRewardItem(bool isInSkip);
  void AddSkillRow(int skillId) const;
  void AddGoldRow(const std::vector<std::string>& gold) const;
  void EndRewardList();
  /// Without a role the chest is not filled, and reveals nothing.
  int ShownPlaces() const;
  /// Seconds to wait after the lid has come off, by the number of rewards.
  float ExtraOpenSeconds() const;

  /// Each: amount, weight, icon, name key, description key. None when the skills fill every place.
  std::optional<std::vector<std::vector<std::string>>> _golds;
  bool _isPlayEnd = false;
  bool _isSkip = false;
  bool _isOpened = false;
  /// Filled: there was a role to fill it for.
  bool _isPrepared = false;
  /// Ids of rows of TbBattleSkillNew.
  std::vector<int> _options;
  int _skillNum = 0;
  int coin = 0;
  bool _startShowReward = false;
};

}  // namespace velmarsk
