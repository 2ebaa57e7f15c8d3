#pragma once

#include "Engine/Scene/Component.h"

namespace velmarsk {

class Text;

/// Shows the smoothed frame rate in a label.
class FPSTool : public Component {
 private:
  void Update() override;

  Ref<Text> _fpsText;
  float _deltaTime = 0;

  TEMPLATE_FIELDS(FPSTool, Component, _fpsText)
};

}  // namespace velmarsk
