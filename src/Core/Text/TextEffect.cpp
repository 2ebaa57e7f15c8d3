/*
 * Each enabling starts an endless fade to 0 and back, 1.6 seconds a cycle by default.
 */
#include "Core/Text/TextEffect.h"

#include "Engine/UI/Text.h"

namespace velmarsk {

void TextEffect::WhenEnabled() {
  if (_target) {
    _pulse = Tween::Fade(_target, 0, duration).SetEase(ease).SetLoops(Tween::kEndless, Tween::Loop::YoYo);
  }
}

}  // namespace velmarsk
