#pragma once

#include "Engine/Scene/Component.h"

namespace velmarsk {

/// Base of a scene's main loop: its four ticks are on the frame driver's lists while it is enabled.
class GameLoop : public Component {
 protected:
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnUpdate100ms() {}
  virtual void OnUpdate1000ms() {}

  void WhenEnabled() override;
  void WhenDisabled() override;

  TEMPLATE_FIELDS(GameLoop, Component, )
};

}  // namespace velmarsk
