#pragma once

#include <vector>

#include "Core/View/ComponentBase.h"

namespace velmarsk {

/// An object that goes with others, such as the heading over some offers.
class NodeActivationBase : public ComponentBase {
 public:
  std::vector<Ref<GameObject>> MonitorNodeList;

  TEMPLATE_FIELDS(NodeActivationBase, ComponentBase, MonitorNodeList)
};

}  // namespace velmarsk
