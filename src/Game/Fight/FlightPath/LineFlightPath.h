#pragma once

#include "Game/Fight/FlightPath/AbstractFlightPath.h"

namespace velmarsk {

/// A straight line at a constant speed. Bouncing bullets turn it.
class LineFlightPath final : public AbstractFlightPath {
 public:
  /// The direction is normalised; zero when it is too short.
  LineFlightPath(float speed, Vec3 direction);

  Vec3 GetNextPosition(Vec3 currentPosition, float timeSinceLaunched) override;
  Vec3 GetCurDirection() const override { return _direction; }
  /// Not normalised.
  void UpdateDirection(Vec3 direction) { _direction = direction; }
  void Reflect(bool reflectX, bool reflectY);

 private:
  /// Units a second.
  float _speed;
  Vec3 _direction;
};

}  // namespace velmarsk
