#pragma once

#include "Engine/Base/Ref.h"
#include "Game/Fight/FlightPath/AbstractFlightPath.h"

namespace velmarsk {

class GameObject;

/// Out to a fixed distance, the weapon's range, and back to the weapon's node, with the eased speeds of tuning
/// constant 531. It ends its projectile within 3 units of home.
class SpiralFixedDisFlightPath final : public AbstractFlightPath {
 public:
  SpiralFixedDisFlightPath(float baseSpeed, Vec3 startPos, Vec3 destPos, float distance, float offsetAngle);

  Vec3 GetNextPosition(Vec3 currentPosition, float timeSinceLaunched) override;
  Vec3 GetCurDirection() const override { return _reverseVelocity; }
  void SetFollowBackGamObj(Ref<GameObject> obj) { _followBackGamObj = obj; }

 private:
  Vec3 _destPos{0};
  Vec3 _startPos{0};
  float _moveAwaySpeed = 0;
  float _moveAwaySpeedMin = 0;
  float _moveSpeed = 0;
  float _moveSpeedMin = 0;
  float _reverseDist = 0;
  float _reverseDistSquare = 0;
  Vec3 _direction{0};
  Ref<GameObject> _followBackGamObj;
  bool _isMovingAway = false;
  bool _isMovingToPlayer = false;
  Vec3 _playerPos{0};
  Vec3 _reverseVelocity{0};
  float _spd = 0;
  float _curDistSquare = 0;
  float _spdFactor = 0;
};

}  // namespace velmarsk
