#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"

namespace velmarsk {

class GameObject;

/// The four speeds of the returning curves, from tuning constant 531: percentages of the path's base speed, each
/// rounded up to a whole number.
struct FlightPathSpeeds {
  /// At the far end of the way out.
  float moveAwayMin = 0;
  /// At the start of the way out.
  float moveAway = 0;
  /// Near home on the way back.
  float moveMin = 0;
  /// Far from home on the way back.
  float move = 0;

  static FlightPathSpeeds FromConfig(float baseSpeed);
};

namespace FlightPathMath {

/// The follow-back object's position, or `fallback` when it is gone.
Vec3 HomePosition(const Ref<GameObject>& home, Vec3 fallback);
/// The vector from start to destination turned by the shot's angle offset, when there is one.
Vec3 OffsetDirection(Vec3 startPos, Vec3 destPos, float offsetAngle);
/// A step of `length` from `position` towards `home`, never beyond it: a long frame would otherwise jump over home
/// and swing about it for ever.
Vec3 StepHome(Vec3 position, Vec3 home, float length);

}  // namespace FlightPathMath

}  // namespace velmarsk
