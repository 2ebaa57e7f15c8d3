#pragma once

#include "Engine/Render/DrawState.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

/// Fades everything on and below its object together, and can let the pointer through all of it.
class FadeGroup : public Component, public DrawGroup {
 public:
  void Apply(DrawState& state) const override {
    state.tint.a *= alpha;
    state.blocksPointer = state.blocksPointer && blocksPointer;
  }

  float alpha = 1;
  bool blocksPointer = true;

  TEMPLATE_FIELDS(FadeGroup, Component, alpha, blocksPointer)
};

}  // namespace velmarsk
