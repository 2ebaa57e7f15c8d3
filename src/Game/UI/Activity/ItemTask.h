#pragma once

#include "Game/UI/Activity/ItemTaskBase.h"

namespace velmarsk {

/// Fills a task row and sends its claim; Go takes the player to where the task is done.
class ItemTask : public LogicOf<ItemTaskBase> {
 public:
  void OnBase() override;

  void Init(const UI::Activity::TaskData& task);
  void OnClaimClick();
  void OnGoClick() const;

  /// The whole counts done of a target: 13 of 22 is 13 however the share was rounded on its way.
  static int DoneCount(float progress, int target);

 private:
  int guide = 0;
};

}  // namespace velmarsk
