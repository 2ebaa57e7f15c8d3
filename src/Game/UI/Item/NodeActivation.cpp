/*
 * Shows or hides an object by the state of the nodes it monitors, checked anew on each
 * NODE_ACTIVATION for one of them.
 */
#include "Game/UI/Item/NodeActivation.h"

#include "Core/Event/EventCenter.h"

namespace velmarsk {

void NodeActivation::OnEnabled() {
  EventCenter::Instance().On<Ref<GameObject>>(EventId::NODE_ACTIVATION, {this, &NodeActivation::OnNodeActivation});
}

void NodeActivation::OnDisabled() {
  EventCenter::Instance().Off<Ref<GameObject>>(EventId::NODE_ACTIVATION, {this, &NodeActivation::OnNodeActivation});
}

void NodeActivation::OnNodeActivation(Ref<GameObject> node) {
  const std::vector<Ref<GameObject>>& monitored = _view->MonitorNodeList;
  if (std::ranges::count(monitored, node) > 0) {
    // Empty entries count as hidden, and one active node is enough to show the object.
    _view->SetActive(std::ranges::any_of(monitored, [](Ref<GameObject> each) { return each && each->IsActiveSelf(); }));
  }
}

}  // namespace velmarsk
