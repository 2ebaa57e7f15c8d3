/*
 * Restarts the Animator on the same object and turns the event named by `endEvent` into
 * `loopPointReached`.
 */
#include "Engine/Animation/ClipPlayer.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

void ClipPlayer::WhenStarted() {
  _animator = Object().GetComponent<Animator>();
  if (_animator) {
    _animator->onEvent += {this, &ClipPlayer::Hear};
  }
}

void ClipPlayer::Play() {
  Object().SetActive(true);
  if (!_animator) {
    WhenStarted();
  }
  if (_animator) {
    _animator->SetEnabled(true);
    _animator->Rewind();
  }
  _playing = true;
}

void ClipPlayer::Hear(std::string_view event) {
  if (_playing && event == endEvent) {
    // Cleared before the signal, so that a listener can call Play again without its new run being
    // marked as over.
    _playing = false;
    loopPointReached.Raise();
  }
}

}  // namespace velmarsk
