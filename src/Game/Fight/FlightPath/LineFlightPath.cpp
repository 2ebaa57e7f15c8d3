/*
 * Advances a projectile by direction, speed and frame time, and mirrors the direction on a bounce.
 */
#include "Game/Fight/FlightPath/LineFlightPath.h"

namespace velmarsk {

LineFlightPath::LineFlightPath(float speed, Vec3 direction) : _speed(speed), _direction(Normalized(direction)) {}

Vec3 LineFlightPath::GetNextPosition(Vec3 currentPosition, float timeSinceLaunched) {
  return currentPosition + _direction * _speed * timeSinceLaunched;
}

// Flipping signs keeps the direction's length, and so the speed, unchanged.
void LineFlightPath::Reflect(bool reflectX, bool reflectY) {
  if (reflectX) {
    _direction.x = -_direction.x;
  }
  if (reflectY) {
    _direction.y = -_direction.y;
  }
}

}  // namespace velmarsk
