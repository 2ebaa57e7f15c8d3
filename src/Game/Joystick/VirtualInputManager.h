#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {

/// The on-screen joystick as the battle screen last read it; the role's movement reads it. Neither side knows the
/// other.
class VirtualInputManager : public Singleton<VirtualInputManager> {
 public:
  /// Writes a frame's stick position, x and y from -1 to 1.
  void SetStick(Vec2 stick);
  /// Centres the stick; the last direction and angle stay.
  void Reset();

  float Horizontal = 0;
  float Vertical = 0;
  Vec3 Direction{0};
  Vec3 LastDirection{0};
  /// Degrees, counter-clockwise from +x.
  float Angle = 0;
  float LastAngle = 0;
  float Ratio = 0;
};

}  // namespace velmarsk
