#pragma once

#include "Engine/Base/Action.h"
#include "Game/UI/BattleMain/BattleItemSkillBase.h"

namespace velmarsk {

/// Shows a taken item skill in its quality's look; a tap explains it in the shared item bubble.
class BattleItemSkill : public LogicOf<BattleItemSkillBase> {
 public:
  static constexpr std::string_view kTemplate = "Prefab/UI/Item/BattleItemSkill";

  /// Makes one cell for each item skill the role has taken, in the order first taken, in place of what `content`
  /// held. `place` parents each new cell.
  static void FillItemSkillContent(Ref<GameObject> content, const ActionOf<Ref<GameObject>>& place);

  void OnBase() override;

  /// A skill that is no item skill leaves the cell as it is.
  void Init(int itemSkillId, int count);

  int SkillId = 0;

 private:
  void OnClick();
};

}  // namespace velmarsk
