/*
 * Keeps the latest stick reading both as axes and as an angle.
 */
#include "Game/Joystick/VirtualInputManager.h"

#include <cmath>

namespace velmarsk {

void VirtualInputManager::SetStick(Vec2 stick) {
  constexpr float kDegreesPerRadian = 57.29578f;
  Direction = {stick.x, stick.y, 0};
  Horizontal = stick.x;
  Vertical = stick.y;
  // atan2 covers all four quadrants: (0, 1) gives 90, (-1, 0) gives 180 and (0, -1) gives -90.
  Angle = std::atan2(stick.y, stick.x) * kDegreesPerRadian;
  LastDirection = Direction;
  LastAngle = Angle;
}

void VirtualInputManager::Reset() {
  Horizontal = 0;
  Vertical = 0;
  Ratio = 1;
  Angle = 0;
}

}  // namespace velmarsk
