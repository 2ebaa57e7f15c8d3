#pragma once

#include <cstdint>

#include "Game/UI/Task/TaskMainPopBase.h"

namespace velmarsk {

namespace TaskMain {
struct ChestShow;
}

/// The task window's logic: which page shows, its countdown, its chest bar and the tabs' red dots.
class TaskMainPop : public LogicOf<TaskMainPopBase> {
 public:
  enum Page { kSignIn = 1, kDaily = 2, kWeekly = 3, kAchievement = 4 };

  void OnBase() override;
  void OnShow() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Close() override;

  void OnToggleClick(int page);
  int State() const { return _state; }

 private:
  void ShowPage();
  void InitToggle();
  void UpdateCountdown();
  void RefreshSignDot();
  void RefreshSignChests();
  void RefreshDailyChests();
  void RefreshWeeklyChests();
  void ShowChestBubble(const TaskMain::ChestShow& show);

  int _state = kSignIn;
  /// Unix seconds.
  int64_t _endTime = 0;
  /// The last shift that kept the bubble on the screen; undone before the next placing.
  Vec3 _offset{0};
};

}  // namespace velmarsk
