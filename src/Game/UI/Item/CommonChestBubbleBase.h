#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

/// A bubble that previews a reward, such as what a chest holds. Its root is the tip of its tail.
class CommonChestBubbleBase : public ComponentBase {
 public:
  /// Show the bubble first.
  void Init(int rewardId) { _init(rewardId); }
  /// Shows, fills and places it over a reward box.
  void ShowAbove(Vec3 box, int rewardId) {
    SetActive(true);
    Init(rewardId);
    SetPosition(box + Vec3(0, 30, 0));
  }
  void OnCloseClick() { SetActive(false); }
  Ref<GameObject> Parent() const { return ContentReward; }

  /// Holds the cells. Its own parent is the bubble's body, which may be shifted to keep it on the screen.
  Ref<GameObject> ContentReward;

 private:
  friend class CommonChestBubble;

  ActionOf<int> _init;

  TEMPLATE_FIELDS(CommonChestBubbleBase, ComponentBase, ContentReward, OnCloseClick)
};

}  // namespace velmarsk
