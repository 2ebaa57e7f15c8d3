/*
 * Passes a mark from a node to its view and then up through its parents. A node may hang under
 * several parents, so the links form a graph that must stay free of circles, or Mark and IsWithin
 * would recurse without end.
 */
#include "Game/UI/RedDotSystem/RedDotNode.h"

#include <algorithm>

#include "Game/UI/RedDotSystem/RedDot.h"

namespace velmarsk {

void RedDotNode::AddChildNode(RedDotNode& node) {
  // This also refuses a node as its own child, because IsWithin counts the node itself.
  if (IsWithin(node)) {
    throw Error("the red dot {} cannot hang under {}: it would be its own ancestor", node.Key, Key);
  }
  // List cells link their key again at every fill.
  if (std::ranges::find(_children, &node) == _children.end()) {
    _children.push_back(&node);
    node._parents.push_back(this);
  }
}

bool RedDotNode::IsWithin(const RedDotNode& ancestor) const {
  return this == &ancestor ||
         std::ranges::any_of(_parents, [&](const RedDotNode* parent) { return parent->IsWithin(ancestor); });
}

void RedDotNode::Mark(bool state) {
  if (state != _isActive && Interceptor && !Interceptor->CanChangeState(state)) {
    return;
  }
  _isActive = state;
  if (_redDot) {
    _redDot->SetActive(state);
  }
  // A copy, because showing a target can wake cells that add links.
  for (RedDotNode* parent : std::vector(_parents)) {
    // This node's state is already set, so it counts as off here. With siblings A and B on,
    // turning A off leaves the parent on; turning B off as well clears it.
    if (state || std::ranges::none_of(parent->_children, &RedDotNode::IsActive)) {
      parent->Mark(state);
    }
  }
}

void RedDotNode::RegisterRedDot(Ref<RedDot> redDot) {
  _redDot = redDot;
  redDot->SetActive(_isActive);
}

void RedDotNode::UnRegisterRedDot(Ref<RedDot> redDot) {
  _redDot = nullptr;
  redDot->SetActive(false);
}

}  // namespace velmarsk
