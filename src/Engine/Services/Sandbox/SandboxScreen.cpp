#include "Engine/Services/Sandbox/SandboxScreen.h"

#include "Engine/Base/Time.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

void SandboxScreen::WhenWoken() {
  Object().KeepAcrossScenes();
  _timeScale = Time::Scale();
  Time::SetScale(0);
}

void SandboxScreen::WhenDestroyed() {
  if (Time::Scale() == 0) {  // Otherwise the game has chosen a speed meanwhile.
    Time::SetScale(_timeScale);
  }
}

void SandboxScreen::Close(bool isCompleted) {
  Object().Destroy();
  onClosed(isCompleted);
}

}  // namespace velmarsk
