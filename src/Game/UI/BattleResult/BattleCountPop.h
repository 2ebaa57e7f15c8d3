#pragma once

#include <vector>

#include "Engine/Base/OrderedMap.h"
#include "Game/UI/BattleResult/BattleCountPopBase.h"

namespace cfg {
struct BattleSkillNew;
}

namespace velmarsk {

/// The battle statistics, over the paused battle, the skill choice or the result. Closing it resumes the battle unless
/// another battle window still holds it.
class BattleCountPop : public LogicOf<BattleCountPopBase> {
 public:
  /// One row of the list.
  struct Banner {
    int skillId = 0;
    int damage = 0;
    float share = 0;
  };

  /// The rows for `skills` and the damage by weapon group: the first skill of each group, with the main gun's second
  /// group counted in its first.
  static std::vector<Banner> Banners(const std::vector<const cfg::BattleSkillNew*>& skills,
                                     OrderedMap<int, int> damage);

  void OnBase() override;
  void OnStart() override;
  void Close() override;

  void Init();
  void BackToHome();
  void Confirm();
  void Cancel() {}
};

}  // namespace velmarsk
