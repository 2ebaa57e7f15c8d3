#pragma once

#include "Game/Fight/Bullet/CommonBulletLogic.h"
#include "Game/Fight/Bullet/RayBulletBase.h"

namespace velmarsk {

/// Draws a beam from the bullet to its end target, about a point every two units.
class RayBulletLogic : public LogicOf<RayBulletBase, CommonBulletLogic> {
 public:
  void OnBase() override;
  /// The beam is drawn every frame while the battle runs.
  void OnEnabled() override;
  void OnDisabled() override;

  void StartRay() { _isStartRay = true; }
  /// No more points.
  void EndRay();
  /// No points, and the line hidden.
  void Recycle();

 protected:
  /// Also the line's points.
  void OnPauseUpdate() override;

 private:
  void UpdateLinePosition();

  bool _isStartRay = false;
};

}  // namespace velmarsk
