/*
 * Flies a shot out to its target's distance and back to a node that may move, easing the speed by
 * the squared distance covered. Two flags hold the phase: with neither set, the next call fixes
 * the direction and starts the way out; at the reach the way back takes over. Near home the path
 * asks its projectile to recycle itself.
 */
#include "Game/Fight/FlightPath/SpiralCurveFlightPath.h"

#include "Engine/Scene/GameObject.h"
#include "Game/Fight/FlightPath/FlightPathSpeeds.h"
#include "Game/Fight/Projectile/AbstractProjectile.h"

namespace velmarsk {

namespace {
/// The reach of a shot whose target is where it starts.
constexpr float kDefaultReach = 50;
/// Within 3 units of the node the shot is home.
constexpr float kHomeReachSquare = 9;
}  // namespace

SpiralCurveFlightPath::SpiralCurveFlightPath(float baseSpeed, Vec3 startPos, Vec3 destPos, float offsetAngle) {
  const FlightPathSpeeds speeds = FlightPathSpeeds::FromConfig(baseSpeed);
  _moveAwaySpeedMin = speeds.moveAwayMin;
  _moveAwaySpeed = speeds.moveAway;
  _moveSpeedMin = speeds.moveMin;
  _moveSpeed = speeds.move;
  _direction = FlightPathMath::OffsetDirection(startPos, destPos, offsetAngle);
  float reach = glm::length(startPos - destPos);
  if (reach == 0) {
    reach = kDefaultReach;
  }
  _reverseDistSquare = reach * reach;
  _destPos = startPos + Normalized(_direction) * reach;
  _startPosition = startPos;
}

Vec3 SpiralCurveFlightPath::GetNextPosition(Vec3 currentPosition, float timeSinceLaunched) {
  const float deltaTime = timeSinceLaunched;
  _playerPos = FlightPathMath::HomePosition(_followBackGamObj, _startPosition);
  if (!_isMovingAway && !_isMovingToPlayer) {
    // The reach is measured from where the node is at launch, while _destPos stays as the
    // constructor set it.
    _startPosition = _playerPos;
    _reverseVelocity = Normalized(_destPos - currentPosition);
    _isMovingAway = true;
  }
  if (_isMovingAway) {
    const Vec3 fromStart = currentPosition - _startPosition;
    _curDistSquare = glm::dot(fromStart, fromStart);
    // A ratio of squares changes slowly at first: with a reach of 10, a shot 5 units out has 25 /
    // 100 = 0.25, so speeds of 40 and 20 give 35.
    _spdFactor = _curDistSquare / _reverseDistSquare;
    _spd = _moveAwaySpeed + (_moveAwaySpeedMin - _moveAwaySpeed) * Clamp01(_spdFactor);
    // Tested on the position before this frame's step, so the turning frame still moves outwards
    // and the way back begins with the next call.
    if (_curDistSquare >= _reverseDistSquare) {
      _isMovingAway = false;
      _isMovingToPlayer = true;
    }
    return currentPosition + _reverseVelocity * _spd * deltaTime;
  }
  const Vec3 toPlayer = currentPosition - _playerPos;
  const float distanceSquare = glm::dot(toPlayer, toPlayer);
  // Farther from home than the reach this is negative, and the clamp leaves the full _moveSpeed.
  _spdFactor = 1 - distanceSquare / _reverseDistSquare;
  _spd = _moveSpeed + (_moveSpeedMin - _moveSpeed) * Clamp01(_spdFactor);
  if (distanceSquare < kHomeReachSquare) {
    _isMovingToPlayer = false;
    if (const auto projectile = CurProjectile.lock()) {
      projectile->PreToRecycle();
    }
    return currentPosition;
  }
  return FlightPathMath::StepHome(currentPosition, _playerPos, _spd * deltaTime);
}

}  // namespace velmarsk
