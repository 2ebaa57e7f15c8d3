#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Scene/Template.h"
#include "Game/Common/BaseUI.h"

namespace velmarsk {

class ItemTaskBase;
class NodeChestManagerBase;
class ScrollView;
class TextPlus;
class Toggle;

/// The seven-day challenge: a tab a day, the chosen day's tasks, the bar of point chests and the time that is left.
class ActivitySevenDayFirstBase : public BaseUI {
 public:
  void OnToggleClick(int day) { _onToggleClick(day); }
  /// Draws the time left until EndTime.
  void UpdateRemainTime() const;

  Ref<TextPlus> Title;
  Ref<TextPlus> Desc;
  /// Holds the task rows.
  Ref<GameObject> Content;
  Ref<ScrollView> ScrollRect;
  AssetPtr<Template> TaskItemPrefab;
  /// Day d is at d - 1 in both.
  std::vector<Ref<Toggle>> Toggles;
  std::vector<Ref<GameObject>> TogglesLockIcon;
  Ref<TextPlus> _remainTimeText;
  Ref<NodeChestManagerBase> Chests;
  /// Shown over the list while the chosen day has no tasks, as before the server has sent the challenge.
  Ref<GameObject> _emptyTip;

  /// Unix seconds on the server's clock.
  int64_t EndTime = 0;
  /// The rows made so far, in order; those beyond the day's tasks are hidden.
  std::vector<Ref<ItemTaskBase>> Items;

 private:
  friend class ActivitySevenDayFirst;

  int _lastState = 1;
  ActionOf<int> _onToggleClick;

  TEMPLATE_FIELDS(ActivitySevenDayFirstBase, BaseUI, Title, Desc, Content, ScrollRect, TaskItemPrefab, Toggles,
                  TogglesLockIcon, _remainTimeText, Chests, _emptyTip, OnToggleClick)
};

}  // namespace velmarsk
