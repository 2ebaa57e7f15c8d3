#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace velmarsk {

class Text;

/// Makes a text pulse, like a "tap to continue".
class TextEffect : public Component {
 public:
  /// Of one fade out or in, in seconds.
  float duration = 0.8f;
  Ease ease = Ease::InOutQuad;

 protected:
  void WhenEnabled() override;
  /// The alpha stays where it is, and the next pulse fades from there.
  void WhenDisabled() override { _pulse.Kill(); }

 private:
  OptionalRef<Text> _target;
  Tween _pulse;

  TEMPLATE_FIELDS(TextEffect, Component, _target, duration, ease)
};

}  // namespace velmarsk
