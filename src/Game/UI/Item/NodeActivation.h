#pragma once

#include "Game/UI/Item/NodeActivationBase.h"

namespace velmarsk {

/// Hides its object once all the monitored ones are hidden. They say so by raising NODE_ACTIVATION.
class NodeActivation : public LogicOf<NodeActivationBase> {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnNodeActivation(Ref<GameObject> node);
};

}  // namespace velmarsk
