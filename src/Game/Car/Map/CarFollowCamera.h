#pragma once

#include <string>

#include "Engine/Base/Math.h"
#include "Engine/Base/Routines.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

/// On the car run's camera: from the end of the first frame on, it keeps the object tagged `targetTag` at the
/// viewport point `position`, landing there at once.
class CarFollowCamera : public Component {
 public:
  Ref<GameObject> Target() const { return target; }

  std::string targetTag = "Player";
  /// From the lower left, in shares of the view.
  Vec2 position{0.3f, 0.5f};

 protected:
  void WhenStarted() override;

 private:
  Task<> FindTarget();
  void LateUpdate() override;

  /// The smoothing's own state; with a smoothing time of 0 it stays at rest.
  Vec3 velocity{0};
  Ref<GameObject> target;

  TEMPLATE_FIELDS(CarFollowCamera, Component, targetTag, position)
};

}  // namespace velmarsk
