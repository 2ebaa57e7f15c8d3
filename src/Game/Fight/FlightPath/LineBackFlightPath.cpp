#include "Game/Fight/FlightPath/LineBackFlightPath.h"

#include "Engine/Scene/GameObject.h"
#include "Game/Fight/FlightPath/FlightPathSpeeds.h"

namespace velmarsk {

namespace {
/// Closer than 2 units to the node, the way back is over.
constexpr float kHomeReachSquare = 4;
}  // namespace

LineBackFlightPath::LineBackFlightPath(Vec3 startPos, Vec3 destPos, float flightTime, float offsetAngle)
    : _startPosition(startPos) {
  _remainBackTime = flightTime;
  _toTargetDistance = glm::length(startPos - destPos);
  _toTargetDistanceSquare = _toTargetDistance * _toTargetDistance;
  const Vec3 direction = Normalized(FlightPathMath::OffsetDirection(startPos, destPos, offsetAngle));
  _destPos = startPos + direction * _toTargetDistance;
  // The way out takes half the flight time. Without a flight time there is no speed to fly at: the path stays put.
  _toTargetSpeed = flightTime > 0 ? _toTargetDistance / (flightTime * 0.5f) : 0.0f;
}

Vec3 LineBackFlightPath::GetNextPosition(Vec3 currentPosition, float timeSinceLaunched) {
  const float deltaTime = timeSinceLaunched;
  playerPos = FlightPathMath::HomePosition(_followBackGamObj, _startPosition);
  if (!_isMovingAway && !_isMovingToPlayer) {
    _toTargetDirection = Normalized(_destPos - _startPosition);
    _isMovingAway = true;
  }
  Vec3 position = currentPosition;
  if (_isMovingAway) {
    _remainBackTime -= deltaTime;
    position += _toTargetDirection * _toTargetSpeed * deltaTime;
    const Vec3 fromStart = position - _startPosition;
    if (glm::dot(fromStart, fromStart) < _toTargetDistanceSquare) {
      return position;
    }
    _isMovingAway = false;
    _isMovingToPlayer = true;
  }
  const Vec3 toPlayer = position - playerPos;
  if (glm::dot(toPlayer, toPlayer) < kHomeReachSquare) {
    _isMovingToPlayer = false;
    return position;
  }
  if (_remainBackTime <= 0) {
    _remainBackTime = deltaTime;
  }
  const float speed = glm::length(toPlayer) / _remainBackTime;
  _remainBackTime -= deltaTime;
  return FlightPathMath::StepHome(position, playerPos, speed * deltaTime);
}

}  // namespace velmarsk
