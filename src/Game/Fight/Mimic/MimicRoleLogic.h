#pragma once

#include <vector>

#include "Core/View/ComponentLogic.h"
#include "Game/Fight/Mimic/MimicModelBase.h"

namespace velmarsk {

class Leg2D;

/// Keeps a ring of drawn legs round a placement point that runs ahead of the role in its direction of movement. A leg
/// that retracts is replaced at the same angle; when the role stops, the ring is regrown round it. It runs every frame,
/// paused or not.
class MimicRoleLogic : public LogicOf<MimicModelBase> {
 public:
  /// Binds the per-frame update.
  void OnEnabled() override;
  /// Stops the view's delayed routines.
  void OnDisabled() override;
  /// Destroys stray legs and grows the first ring.
  void OnStart() override;

  /// The role's direction of movement, each fixed step while it moves. The first zero after a movement regrows the
  /// ring.
  void SetVelocity(Vec3 velocity);
  /// A leg from the pool or the template, at `footPosition`, in the ring at `angle`.
  void RequestLeg(Vec3 footPosition, float angle, float growCoef, float lifetime);
  /// A retracting leg reports itself once; its replacement is placed.
  void RemoveLeg(Leg2D& leg);
  void RecycleLeg(Ref<GameObject> legObject);

  int DeployerLeg() const { return _deployerLeg; }
  void SetDeployerLeg(int count) { _deployerLeg = count; }
  Vec3 LegPlacerOrigin() const { return _legPlacerOrigin; }
  int MinimumAnchoredParts() const { return _minimumAnchoredParts; }

 private:
  void OnFrame();
  /// Empties the ring and grows a new one.
  void ResetLegs();
  void InitialRing();
  /// On the ring round the placement point, spread by up to 20° when `wide`, else 5°.
  Vec3 RingPosition(float angle, bool wide) const;

  std::vector<Ref<GameObject>> _availableLegPool;
  std::vector<Ref<Leg2D>> _legList;
  /// Requested since the last reset.
  int _legCount = 0;
  int _maxLegs = 0;
  Vec3 _velocity{0};
  int _deployerLeg = 0;
  Vec3 _legPlacerOrigin{0};
  int _minimumAnchoredParts = 0;
  bool _isStart = false;
  bool _isToZero = false;
};

}  // namespace velmarsk
