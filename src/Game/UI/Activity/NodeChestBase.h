#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class CommonChestBubbleBase;
class Text;

namespace UI::Activity {

/// Where a point chest of the seven-day challenge stands.
enum class ChestState { Normal = 0, Claim = 1, Claimed = 2 };

}  // namespace UI::Activity

/// A point chest on the seven-day challenge's bar: shut, ready to claim or claimed, with the points that open it.
class NodeChestBase : public ComponentBase {
 public:
  using ChestState = UI::Activity::ChestState;

  void Init(int id, int rewardId, int point, ChestState state) { _init(id, rewardId, point, state); }
  void UpdateView(ChestState state) { _updateView(state); }
  void ClickReceive() { _receive(); }
  void ShowDesc() { _showDesc(); }

  Ref<GameObject> _normal;
  Ref<GameObject> _claim;
  Ref<GameObject> _claimed;
  Ref<Text> _pointText;
  /// The window's reward preview, which every chest shares. The bar hands it over.
  OptionalRef<CommonChestBubbleBase> ChestTip;

  ChestState State = ChestState::Normal;
  /// From 1, as the claim names it.
  int ID = 0;
  int RewardId = 0;
  /// The activity points that open it.
  int Point = 0;

 private:
  friend class NodeChest;

  ActionOf<int, int, int, ChestState> _init;
  ActionOf<ChestState> _updateView;
  Action _receive;
  Action _showDesc;

  TEMPLATE_FIELDS(NodeChestBase, ComponentBase, _normal, _claim, _claimed, _pointText, ChestTip, ClickReceive, ShowDesc)
};

}  // namespace velmarsk
