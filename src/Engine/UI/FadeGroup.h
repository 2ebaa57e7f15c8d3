#pragma once

#include "Engine/Scene/Component.h"

namespace velmarsk {

/// Fades everything on and below its object together, and can let the pointer through all of it.
class FadeGroup : public Component {
 public:
  float alpha = 1;
  bool blocksPointer = true;

  TEMPLATE_FIELDS(FadeGroup, Component, alpha, blocksPointer)
};

}  // namespace velmarsk
