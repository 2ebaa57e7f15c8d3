#pragma once

#include <vector>

#include "Game/Common/BaseUI.h"

namespace velmarsk {

class CommonChestBubbleBase;
class TaskListDailyBase;
class TaskTopChestBase;
class TextPlus;
class Toggle;

/// The task window: four tabs (sign-in, daily tasks, weekly tasks, achievements), the title and countdown of the page
/// shown, the chest bar over the first three, and the bubble that previews a chest.
class TaskMainPopBase : public BaseUI {
 public:
  enum Node { kNodeChest = 1, kNodeSign = 2, kNodeListHalf = 3, kNodeList = 4 };

  using ComponentBase::SetActive;
  /// Showing the task list also fills it with the tasks of `listType`.
  void SetActive(int node, bool on, int listType);
  /// `index` counts from 0.
  void SetToggleState(int index, bool on);
  /// The page, from 1, of the first toggle that is on; 0 when none is.
  int GetToggleState() const;
  /// Bound to the tab toggles with their pages. A toggle that goes off shows nothing.
  void OnToggleClick(int page);

  Ref<TaskTopChestBase> TopChestBase() const { return TopChest; }
  Ref<velmarsk::CommonChestBubbleBase> CommonChestBubbleBase() const { return ChestBubble; }

  Ref<TextPlus> _textTitle;
  Ref<TextPlus> _textTimeDesc;
  Ref<GameObject> NodeChest;
  Ref<TaskTopChestBase> TopChest;
  Ref<GameObject> NodeSign;
  Ref<GameObject> NodeListHalf;
  Ref<TaskListDailyBase> TaskList;
  Ref<GameObject> NodeList;
  /// In the order of the pages.
  std::vector<Ref<Toggle>> Toggles;
  Ref<velmarsk::CommonChestBubbleBase> ChestBubble;
  Ref<GameObject> _signRedDot;
  Ref<GameObject> _dailyRedDot;
  Ref<GameObject> _weeklyRedDot;
  Ref<GameObject> _achieveRedDot;

  ActionOf<int> OnToggleClickAction;

  TEMPLATE_FIELDS(TaskMainPopBase, BaseUI, _textTitle, _textTimeDesc, NodeChest, TopChest, NodeSign, NodeListHalf,
                  TaskList, NodeList, Toggles, ChestBubble, _signRedDot, _dailyRedDot, _weeklyRedDot, _achieveRedDot,
                  OnToggleClick)
};

}  // namespace velmarsk
