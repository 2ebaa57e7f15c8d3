/*
 * Drives one leg through growing, staying and retracting, with its progress between 0 and 1
 * deciding each change. Initialize resets a new or pooled leg and fixes its tip. OnFrame then
 * picks the target, moves the progress towards it and tells MimicRoleLogic when the leg plants,
 * lifts, needs replacing or goes to the pool; only after that does it rebuild the handles and
 * sample the line.
 */
#include "Game/Fight/Mimic/Leg2D.h"

#include <algorithm>
#include <cmath>

#include "Engine/Base/Random.h"
#include "Engine/Base/Time.h"
#include "Engine/Render/LineStrip.h"
#include "Game/Fight/Mimic/MimicRoleLogic.h"

namespace velmarsk {
namespace {

// Limits of progress, which must stay in falling order: a leg counts as planted above the first,
// is reported below the second while it retracts, and is pooled below the third. Thus it has left
// the planted count before it is reported.
constexpr float kPlanted = 0.9f;
constexpr float kReported = 0.5f;
constexpr float kGone = 0.05f;

/// Curve samples worked out side by side, one coordinate of four samples in one vector. Each lane takes the very
/// operations, in the very order, of De Casteljau's construction at its own parameter, so that a sample comes out to
/// the bit as if it were worked out alone.
constexpr int kLanes = 4;
using Lanes = float __attribute__((vector_size(kLanes * sizeof(float))));
using Handles = std::array<Lanes, Leg2D::_handlesCount>;

Lanes Broadcast(float value) {
  return Lanes{value, value, value, value};
}

/// The point at `t` of the curve whose handles are `points`, which it uses up.
Lanes DeCasteljau(Handles& points, Lanes t) {
#pragma GCC unroll 8
  // Blends in place: going upwards, points[i + 1] still holds the previous level's value when
  // points[i] is overwritten. Eight handles take seven levels.
  for (int level = Leg2D::_handlesCount - 1; level > 0; --level) {
#pragma GCC unroll 8
    for (int i = 0; i < level; ++i) {
      points[i] = points[i] + (points[i + 1] - points[i]) * t;
    }
  }
  return points[0];
}

Vec2 Rotated(Vec2 vector, float degrees) {
  const float c = std::cos(degrees * kDegreesToRadians);
  const float s = std::sin(degrees * kDegreesToRadians);
  return {vector.x * c - vector.y * s, vector.x * s + vector.y * c};
}

}  // namespace

void Leg2D::OnEnabled() {
  _view->SetOnUpdateAction({this, &Leg2D::OnFrame});
}

void Leg2D::Initialize(Vec3 footPosition, int resolution, float maxDistance, float growCoef, Ref<MimicRoleLogic> legs,
                       float lifetime) {
  _footPosition = footPosition;
  _legResolution = std::max(resolution, 1);
  _maxLegDistance = maxDistance;
  _growCoef = growCoef;
  _mimicRoleLogic = legs;

  Random& random = Random::Cosmetic();
  const MimicLegBase& view = *_view;
  for (Vec2& offset : _handleOffsets) {
    offset = random.InsideUnitCircle() * random.Range(view.handleOffsetMinRadius, view.handleOffsetMaxRadius);
  }
  const Vec2 tipDirection = Normalized(random.InsideUnitCircle());
  // Handle 7 is placed once, since SetHandles writes only 0 to 6; the tip stays put while the body
  // moves.
  _vector2S[7] = footPosition + Vec3(tipDirection * view.finalFootDistance, 0);

  _legHeight = random.Range(view.legMinHeight, view.legMaxHeight);
  _rotationSpeed = random.Range(view.minRotSpeed, view.maxRotSpeed);
  _rotationSign = 1;
  _oscillationSpeed = random.Range(view.minOscillationSpeed, view.maxOscillationSpeed);
  _oscillationProgress = 0;
  _growTarget = 1;
  _isDeployed = false;
  _isRemoved = false;
  // A leg from the pool starts from nothing, not where it last retracted to.
  _progression = 0;
  _calGrowTargetTime = 0;
  _calGrowLifeTime = lifetime;
  // The lifetime runs only for a leg that is active at this point, so RequestLeg activates the
  // object before it calls Initialize.
  _isStartCalDie = _view->Object().IsActiveInHierarchy();
  if (_isStartCalDie) {
    SetHandles();
  }
}

void Leg2D::SetHandles() {
  const Vec3 h0 = _view->Position();
  // With the body at (0, 0), the foot at (2, 0) and a height of 0.7, handle 6 is (2, 0.05), handle
  // 2 (0.8, 0.7) and handle 4 (1.4, 0.375), before the offsets.
  const Vec3 h6(_footPosition.x, _footPosition.y + 0.05f, _footPosition.z);
  Vec3 h2 = h0 + (h6 - h0) * 0.4f;
  h2.y = h0.y + _legHeight;
  _vector2S[0] = h0;
  _vector2S[1] = h0 + (h2 - h0) * 0.5f;
  _vector2S[2] = h2;
  _vector2S[3] = h2 + (h6 - h2) * 0.25f;
  _vector2S[4] = h2 + (h6 - h2) * 0.5f;
  _vector2S[5] = h2 + (h6 - h2) * 0.75f;
  _vector2S[6] = h6;

  const float delta = Time::Delta();
  _oscillationProgress += delta * _oscillationSpeed;
  if (_oscillationProgress >= 360) {
    _oscillationProgress -= 360;
  }
  const float wobble =
      (_rotationSpeed * delta * std::cos(_oscillationProgress * kDegreesToRadians) + 1) * _rotationSign;
  for (int i = 0; i < 5; ++i) {
    _handleOffsets[i] = Rotated(_handleOffsets[i], wobble);
  }
  _vector2S[1] += Vec3(_handleOffsets[0], 0);
  _vector2S[2] += Vec3(_handleOffsets[1], 0);
  _vector2S[3] += Vec3(_handleOffsets[2], 0);
  _vector2S[4] += Vec3(_handleOffsets[3] * 0.5f, 0);
  _vector2S[5] += Vec3(_handleOffsets[4] * 0.25f, 0);
}

void Leg2D::SampleCurve(int count, std::vector<Vec2>& points) const {
  points.resize(count);
  Handles x;
  Handles y;
  for (int i = 0; i < _handlesCount; ++i) {
    x[i] = Broadcast(_vector2S[i].x);
    y[i] = Broadcast(_vector2S[i].y);
  }
  const float resolution = static_cast<float>(_legResolution);
  for (int first = 0; first < count; first += kLanes) {
    Lanes t;
    for (int lane = 0; lane < kLanes; ++lane) {
      // The last group may run past the count: for 18 samples it starts at 16, and samples 18 and
      // 19 are worked out but not stored.
      t[lane] = std::clamp(static_cast<float>(first + lane) / resolution, 0.0f, 1.0f);
    }
    Handles workX = x;
    Handles workY = y;
    const Lanes sampleX = DeCasteljau(workX, t);
    const Lanes sampleY = DeCasteljau(workY, t);
    for (int lane = 0; lane < kLanes && first + lane < count; ++lane) {
      points[first + lane] = Vec2(sampleX[lane], sampleY[lane]);
    }
  }
}

void Leg2D::OnFrame() {
  if (!_mimicRoleLogic) {
    return;
  }
  MimicRoleLogic& legs = *_mimicRoleLogic;
  const float delta = Time::Delta();

  if (_isStartCalDie) {
    _calGrowTargetTime += delta;
    // An old leg waits until enough legs are planted; the distance check below retracts it
    // whatever that count is.
    if (_calGrowTargetTime >= _calGrowLifeTime && legs.DeployerLeg() >= legs.MinimumAnchoredParts()) {
      _growTarget = 0;
    }
  }
  if (_growTarget == 1 && glm::distance(Vec2(legs.LegPlacerOrigin()), Vec2(_footPosition)) > _maxLegDistance) {
    _growTarget = 0;
  }
  // Covers a share of the remaining way: at coefficient 4 and a delta of 0.02, 8 percent. The
  // clamp keeps a long frame from overshooting the target.
  _progression += (_growTarget - _progression) * std::clamp(_growCoef * delta, 0.0f, 1.0f);

  if (!_isDeployed && _progression > kPlanted) {
    _isDeployed = true;
    legs.SetDeployerLeg(legs.DeployerLeg() + 1);
  } else if (_isDeployed && _progression < kPlanted) {
    _isDeployed = false;
    legs.SetDeployerLeg(legs.DeployerLeg() - 1);
  }

  // Reported before it is recycled, so the replacement that RemoveLeg may request cannot be this
  // same object, which is not in the pool yet.
  if (_growTarget == 0 && _progression < kReported) {
    if (!_isRemoved) {
      _isRemoved = true;
      legs.RemoveLeg(*this);
    }
    if (_progression < kGone) {
      if (_view->legLine) {
        _view->legLine->points.clear();
      }
      legs.RecycleLeg(Ref<GameObject>(_view->Object()));
      return;
    }
  }

  SetHandles();
  // The line shows the samples up to the leg's progress, and no point at the progress itself.
  const int count =
      std::clamp(static_cast<int>(std::floor(_progression * static_cast<float>(_legResolution))), 0, _legResolution);
  if (_view->legLine) {
    SampleCurve(count, _view->legLine->points);
  }
}

}  // namespace velmarsk
