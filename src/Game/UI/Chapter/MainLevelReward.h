#pragma once

#include <vector>

#include "Engine/Base/Math.h"
#include "Game/UI/Chapter/MainLevelRewardBase.h"

namespace velmarsk {

/// Builds the track from MainLevelRewardController each time it opens, and slides it on by a chest at each claim
/// without waiting for the reply.
class MainLevelReward : public LogicOf<MainLevelRewardBase> {
 public:
  /// How long a claim's slide lasts, in seconds.
  static constexpr float kSlideSeconds = 1;
  /// The middle chest's size against the others'.
  static constexpr float kCurrentScale = 1.5f;

  void OnBase() override;
  void OnStart() override;
  void Close() override;

  void OnClaimClick();
  void UpdateReward() const;
  void SetState() const;

  /// The chapter in the middle; 0 when the track is empty.
  int CurrentChapter() const;

 private:
  /// From a chest to the one before it.
  Vec2 Pitch() const;
  Ref<GameObject> Chest(int index) const;
  void RefreshChest(int index) const;

  /// The chapters of the chests, as the track was built: the controller's list changes with the replies.
  std::vector<int> _chapters;
  int _curIndex = 0;
  /// The pitch between two neighbouring chests.
  Vec2 dist{0};
  /// The chapter in the middle is the last of the track, and it has been claimed.
  bool _isDone = false;
};

}  // namespace velmarsk
