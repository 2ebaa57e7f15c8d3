#pragma once

#include "Game/UI/Activity/NodeChestBase.h"

namespace velmarsk {

/// Shows a point chest's state, previews its reward and claims it.
class NodeChest : public LogicOf<NodeChestBase> {
 public:
  using ChestState = UI::Activity::ChestState;

  void OnBase() override;

  void Init(int id, int rewardId, int point, ChestState state);
  void UpdateState(ChestState state);
  void Receive();
  void ShowDesc() const;
};

}  // namespace velmarsk
