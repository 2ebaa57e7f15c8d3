#pragma once

#include <vector>

#include "Game/UI/Activity/NodeChestBase.h"
#include "Game/UI/Activity/NodeChestManagerBase.h"

namespace velmarsk {

/// Lays the model's point chests out on the bar and follows the points that claims add.
class NodeChestManager : public LogicOf<NodeChestManagerBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void Init(int points);
  /// After a task's claim has counted its points.
  void UpdateView();

  /// How full the bar is at `points`, for chests at `thresholds` and a final reward at `maxPoint`: up to the first
  /// chest it fills its first share, and between two marks it moves evenly from one to the next. At most 1.
  static float Fill(int points, const std::vector<int>& thresholds, int maxPoint);

 private:
  /// A chest's threshold and reward, from the model's chest text.
  struct Entry {
    int point = 0;
    int rewardId = 0;
  };

  /// One entry a chest and one for the final reward; none while the model has no chests.
  std::vector<Entry> ReadEntries() const;
  void ShowPoints(int points, const std::vector<Entry>& entries);
  static UI::Activity::ChestState StateOf(int points, const Entry& entry, int number);

  std::vector<int> _thresholds;
};

}  // namespace velmarsk
