#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Base/Ref.h"

namespace velmarsk {

class RedDot;

/// May veto the changes of a node.
struct IRedDotInterceptor {
  virtual ~IRedDotInterceptor() = default;
  virtual bool CanChangeState(bool newState) = 0;
};

/// One key of the red-dot tree. RedDotManager owns all nodes and never drops a single one, so links cannot dangle.
class RedDotNode {
 public:
  explicit RedDotNode(std::string key) : Key(std::move(key)) {}

  /// Does nothing for a node that is a child already, and throws for one that would close a circle.
  void AddChildNode(RedDotNode& node);
  bool IsLeafNode() const { return _children.empty(); }

  bool IsActive() const { return _isActive; }
  /// Turning on turns all ancestors on; turning off turns off each one that is left without an active child.
  void Mark(bool state);

  /// A node has one view: this replaces the one before.
  void RegisterRedDot(Ref<RedDot> redDot);
  void UnRegisterRedDot(Ref<RedDot> redDot);

  const std::string Key;
  /// Asked only about real changes. A refusal also leaves the view and the ancestors alone.
  std::shared_ptr<IRedDotInterceptor> Interceptor;

 private:
  bool IsWithin(const RedDotNode& ancestor) const;

  bool _isActive = false;
  Ref<RedDot> _redDot;
  std::vector<RedDotNode*> _children;
  std::vector<RedDotNode*> _parents;
};

}  // namespace velmarsk
