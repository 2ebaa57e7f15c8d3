#pragma once

#include <vector>

#include "Game/UI/Activity/ActivityDataController.h"
#include "Game/UI/Activity/ActivitySevenDayFirstBase.h"

namespace velmarsk {

/// Opens on the challenge's current day; earlier days can be looked at again, later ones stay locked.
class ActivitySevenDayFirst : public LogicOf<ActivitySevenDayFirstBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;
  void OnStart() override;
  void Close() override;

  void Init();
  void OnToggleClick(int day);
  /// A day's tasks as the list shows them: claimable first, then unfinished, then claimed, each in the model's order.
  static std::vector<UI::Activity::TaskData> OrderedTasks(int day);

 private:
  void UpdateView(int day);
  void ShowTasks(const std::vector<UI::Activity::TaskData>& tasks, bool animate);
  void SetData(ItemTaskBase& row, UI::Activity::TaskData task) const;
};

}  // namespace velmarsk
