/*
 * Passes what happens to the car scene on to CarManager: its start, each frame and every change of
 * focus. It keeps no state of the run itself.
 */
#include "Game/Car/CarGameLoop.h"

#include "Core/Sound/SoundManager.h"
#include "Engine/Base/Host.h"
#include "Game/Car/CarManager.h"

namespace velmarsk {
namespace {

constexpr int kCarFrameRate = 120;
constexpr std::string_view kCarMusic = "Audio/bgm_car";

}  // namespace

void CarGameLoop::WhenWoken() {
  GameLoop::WhenWoken();
  Host::Instance().targetFrameRate = kCarFrameRate;
}

void CarGameLoop::WhenStarted() {
  GameLoop::WhenStarted();
  GameInit();
  SoundManager::Instance().PlayMusic(kCarMusic);
}

void CarGameLoop::GameInit() {
  CarManager& manager = CarManager::Instance();
  // Both must be set before Initial, which builds the HUD system from the canvas and looks up the
  // follow camera on the camera object.
  manager.FollowCamera = mainCamera;
  manager.CarUICanvas = carUICanvas;
  manager.Initial();
}

void CarGameLoop::WhenFocusChanged(bool hasFocus) {
  CarManager::Instance().SetFocus(hasFocus);
}

void CarGameLoop::OnUpdate() {
  CarManager::Instance().OnUpdate();
}

}  // namespace velmarsk
