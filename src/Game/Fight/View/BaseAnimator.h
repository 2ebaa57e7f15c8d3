#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"

namespace velmarsk {

/// Base of the frame-animated bodies of enemies and bullets. The base sorts nothing.
class BaseAnimator : public Component {
 public:
  virtual void SetSortLayer(std::string_view /*layerName*/) {}
  virtual void SetSortOrder(int /*order*/) {}

  TEMPLATE_FIELDS(BaseAnimator, Component, )
};

}  // namespace velmarsk
