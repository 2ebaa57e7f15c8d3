#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class LineStrip;

/// One leg's template: the tuning of its curve and wobble, and the line that draws it.
class MimicLegBase : public ComponentBase {
 public:
  // The height of the curve's arch.
  float legMinHeight = 0.6f;
  float legMaxHeight = 0.8f;
  // The size of the wobble offsets.
  float handleOffsetMinRadius = 0.4f;
  float handleOffsetMaxRadius = 0.65f;
  /// How far the tip lies from the foot point.
  float finalFootDistance = 0.417f;
  // Degrees a second.
  float minRotSpeed = 50;
  float maxRotSpeed = 50;
  float minOscillationSpeed = 800;
  float maxOscillationSpeed = 1600;
  Ref<LineStrip> legLine;

  TEMPLATE_FIELDS(MimicLegBase, ComponentBase, legMinHeight, legMaxHeight, handleOffsetMinRadius, handleOffsetMaxRadius,
                  finalFootDistance, minRotSpeed, maxRotSpeed, minOscillationSpeed, maxOscillationSpeed, legLine)
};

}  // namespace velmarsk
