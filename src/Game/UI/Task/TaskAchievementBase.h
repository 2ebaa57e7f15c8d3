#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class ItemAchievementBase;
struct AchievementData;

/// The achievements page: one row for each achievement type, at the step that the player has reached.
class TaskAchievementBase : public ComponentBase {
 public:
  void Init() { InitAction(); }
  void CreateAchievementCell(const AchievementData& data);

  Ref<GameObject> _content;
  /// The row that is copied; it stays hidden.
  Ref<ItemAchievementBase> _achievementCell;
  Ref<GameObject> TextEmpty;
  Action InitAction;

  TEMPLATE_FIELDS(TaskAchievementBase, ComponentBase, _content, _achievementCell, TextEmpty)
};

}  // namespace velmarsk
