/*
 * Flies a shot out to a given distance, whatever the distance of its target, and back to a node
 * that may move. The constructor fixes the end point and the squared reach; the first call to
 * GetNextPosition takes the direction from the shot's position then, and later calls run the way
 * out and the way back by two flags. Near home the projectile is asked to recycle itself.
 */
#include "Game/Fight/FlightPath/SpiralFixedDisFlightPath.h"

#include "Engine/Scene/GameObject.h"
#include "Game/Fight/FlightPath/FlightPathSpeeds.h"
#include "Game/Fight/Projectile/AbstractProjectile.h"

namespace velmarsk {

namespace {
/// The reach of a shot with no distance, along +x.
constexpr float kDefaultReach = 50;
/// Within 3 units of the node the shot is home.
constexpr float kHomeReachSquare = 9;
constexpr float kTooShortSquare = 9.9999994e-11f;
}  // namespace

SpiralFixedDisFlightPath::SpiralFixedDisFlightPath(float baseSpeed, Vec3 startPos, Vec3 destPos, float distance,
                                                   float offsetAngle)
    : _startPos(startPos) {
  const FlightPathSpeeds speeds = FlightPathSpeeds::FromConfig(baseSpeed);
  _moveAwaySpeedMin = speeds.moveAwayMin;
  _moveAwaySpeed = speeds.moveAway;
  _moveSpeedMin = speeds.moveMin;
  _moveSpeed = speeds.move;
  _direction = Normalized(FlightPathMath::OffsetDirection(startPos, destPos, offsetAngle));
  _destPos = startPos + _direction * distance;
  // Measured from the end point, so that a zero direction and a zero distance both show up as 0
  // and take the fallback along +x.
  _reverseDist = glm::length(startPos - _destPos);
  if (_reverseDist == 0) {
    _reverseDist = kDefaultReach;
    _destPos = startPos + Vec3(kDefaultReach, 0, 0);
  }
  _reverseDistSquare = _reverseDist * _reverseDist;
}

Vec3 SpiralFixedDisFlightPath::GetNextPosition(Vec3 currentPosition, float timeSinceLaunched) {
  const float deltaTime = timeSinceLaunched;
  _playerPos = FlightPathMath::HomePosition(_followBackGamObj, _startPos);
  if (!_isMovingAway && !_isMovingToPlayer) {
    _reverseVelocity = Normalized(_destPos - currentPosition);
    // A shot that is already at its end point has no direction to fly in; straight up takes its
    // place, and GetCurDirection reports it too.
    if (glm::dot(_reverseVelocity, _reverseVelocity) < kTooShortSquare) {
      _reverseVelocity = Vec3(0, 1, 0);
    }
    _isMovingAway = true;
  }
  if (_isMovingAway) {
    // Measured from the launch point and not from the node, so a node that moves during the flight
    // does not shift the turn.
    const Vec3 fromStart = currentPosition - _startPos;
    _curDistSquare = glm::dot(fromStart, fromStart);
    _spdFactor = _curDistSquare / _reverseDistSquare;
    _spd = _moveAwaySpeed + (_moveAwaySpeedMin - _moveAwaySpeed) * Clamp01(_spdFactor);
    if (_curDistSquare >= _reverseDistSquare) {
      _isMovingAway = false;
      _isMovingToPlayer = true;
    }
    return currentPosition + _reverseVelocity * _spd * deltaTime;
  }
  const Vec3 toPlayer = currentPosition - _playerPos;
  const float distanceSquare = glm::dot(toPlayer, toPlayer);
  // The plain distance here, as the curve has it, not its square.
  _spdFactor = 1 - distanceSquare / _reverseDist;
  // With a _reverseDist of 100 the factor stays clamped at 0, and the speed at _moveSpeed, until
  // the shot is within 10 units of home; at 5 units it is 1 - 25 / 100 = 0.75.
  _spd = _moveSpeed + (_moveSpeedMin - _moveSpeed) * Clamp01(_spdFactor);
  if (distanceSquare < kHomeReachSquare) {
    _isMovingToPlayer = false;
    // The path holds its projectile weakly, so it may be gone by now; then there is nothing to
    // recycle.
    if (const auto projectile = CurProjectile.lock()) {
      projectile->PreToRecycle();
    }
    return currentPosition;
  }
  return FlightPathMath::StepHome(currentPosition, _playerPos, _spd * deltaTime);
}

}  // namespace velmarsk
