#pragma once

#include "Engine/Physics/Checked.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

/// Destroys its object `delay` seconds of game time after it is enabled: put it on disabled, and enable it when the
/// object has had its moment, such as a wreck that should clear away. Disabled before then, or with its object
/// deactivated, it forgets the count, and enabling it again starts a new one. Game time follows the time scale, so a
/// paused game keeps the object.
class TimedDestroyer : public Component {
 public:
  float Delay() const { return *_delay; }
  void SetDelay(float seconds) { _delay = seconds; }

  /// Seconds of game time until the object goes; infinite while the count does not run.
  float Remaining() const;

 private:
  void WhenEnabled() override;
  void Update() override;

  Checked<float, RequireNotNegative> _delay{1};
  /// Game time when the count began.
  double _since = 0;

  TEMPLATE_FIELDS(TimedDestroyer, Component, _delay)
};

}  // namespace velmarsk
