#pragma once

#include "Engine/Base/Ref.h"
#include "Game/Fight/FlightPath/AbstractFlightPath.h"

namespace velmarsk {

class GameObject;

/// A thrown weapon: out to the target's distance in half the flight time, then back to the weapon's node, arriving as
/// the time runs out. It never ends its projectile; the bullet's life, which is the flight time, does.
class LineBackFlightPath final : public AbstractFlightPath {
 public:
  LineBackFlightPath(Vec3 startPos, Vec3 destPos, float flightTime, float offsetAngle);

  Vec3 GetNextPosition(Vec3 currentPosition, float timeSinceLaunched) override;
  Vec3 GetCurDirection() const override { return _toTargetDirection; }
  /// What it comes back to: the weapon's node.
  void SetFollowBackGamObj(Ref<GameObject> obj) { _followBackGamObj = obj; }

 private:
  Vec3 _destPos{0};
  Vec3 _startPosition{0};
  float _toTargetDistance = 0;
  float _toTargetDistanceSquare = 0;
  float _toTargetSpeed = 0;
  Ref<GameObject> _followBackGamObj;
  bool _isMovingAway = false;
  bool _isMovingToPlayer = false;
  float _remainBackTime = 0;
  Vec3 _toTargetDirection{0};
  Vec3 playerPos{0};
};

}  // namespace velmarsk
