#pragma once

#include <array>
#include <vector>

#include "Core/View/ComponentLogic.h"
#include "Game/Fight/Mimic/MimicLegBase.h"

namespace velmarsk {

class MimicRoleLogic;

/// One drawn leg: it grows from the body to its foot, wobbles while it stays, and retracts when the foot is left too
/// far behind or its lifetime is over. It is drawn as a line along an eight-point Bezier curve, every frame, paused or
/// not; its line's points are reused from frame to frame.
class Leg2D : public LogicOf<MimicLegBase> {
 public:
  static constexpr int _handlesCount = 8;

  /// Binds the per-frame update.
  void OnEnabled() override;

  void Initialize(Vec3 footPosition, int resolution, float maxDistance, float growCoef, Ref<MimicRoleLogic> legs,
                  float lifetime);

  /// Its place in the ring, in degrees.
  float Angle = 0;

 private:
  void OnFrame();
  void SetHandles();
  /// The first `count` samples of the curve, at i / _legResolution, in the plane: every handle lies at the drawn
  /// depth, and the line takes x and y alone.
  void SampleCurve(int count, std::vector<Vec2>& points) const;

  Vec3 _footPosition{0};
  float _growCoef = 0;
  /// 1 grows, 0 retracts.
  float _growTarget = 1;
  std::array<Vec2, 6> _handleOffsets{};
  std::array<Vec3, _handlesCount> _vector2S{};
  bool _isDeployed = false;
  bool _isRemoved = false;
  float _legHeight = 0;
  int _legResolution = 0;
  float _maxLegDistance = 0;
  Ref<MimicRoleLogic> _mimicRoleLogic;
  /// Degrees.
  float _oscillationProgress = 0;
  float _oscillationSpeed = 0;
  /// How much of the leg is drawn, 0 to 1.
  float _progression = 0;
  float _rotationSign = 1;
  float _rotationSpeed = 0;
  bool _isStartCalDie = false;
  float _calGrowTargetTime = 0;
  float _calGrowLifeTime = 0;
};

}  // namespace velmarsk
