#pragma once

#include <vector>

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class CommonChestBubbleBase;
class Image;
class ItemPropBase;
class NodeChestBase;
class Text;

/// The seven-day challenge's bar of point chests, with the points so far and the final reward at its end.
class NodeChestManagerBase : public ComponentBase {
 public:
  void Init(int points) { _init(points); }
  void UpdateActivityPoint(int points);

  Ref<Text> _pointText;
  Ref<Image> FillBar;
  Ref<ItemPropBase> FinalReward;
  /// The reward preview that the chests share.
  Ref<CommonChestBubbleBase> ChestTip;
  /// In their order along the bar. Chest k of N sits at (k + 1) / (N + 1) of it, and the final reward at its end.
  std::vector<Ref<NodeChestBase>> NodeChests;

  int MaxActivityPoint = 0;

 private:
  friend class NodeChestManager;

  ActionOf<int> _init;

  TEMPLATE_FIELDS(NodeChestManagerBase, ComponentBase, _pointText, FillBar, FinalReward, ChestTip, NodeChests)
};

}  // namespace velmarsk
