#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"

namespace velmarsk {

class Animator;

/// Plays a short animated scene, as a film would be played: the Animator on its object runs the scene's clip, and the
/// clip's event `endEvent` marks its end. `<ClipPlayer endEvent="End"/>` beside `<Animator animation="..."/>`.
class ClipPlayer : public Component {
 public:
  /// Shows the object and runs the scene from its beginning.
  void Play();
  bool IsPlaying() const { return _playing; }

  std::string endEvent = "End";
  /// Raised once each time the scene reaches its end.
  Signal<> loopPointReached;

 protected:
  void WhenStarted() override;

 private:
  void Hear(std::string_view event);

  Ref<Animator> _animator;
  bool _playing = false;

  TEMPLATE_FIELDS(ClipPlayer, Component, endEvent, loopPointReached)
};

}  // namespace velmarsk
