/*
 * Connects the scene's life cycle to FightManager: waking sets the frame rate, starting hands over
 * the scene objects and begins the battle, and each later tick is passed straight on.
 */
#include "Game/Fight/FightGameLoop.h"

#include "Core/Sound/SoundManager.h"
#include "Core/Sound/SoundPath.h"
#include "Engine/Base/Host.h"
#include "Game/Fight/FightManager.h"

namespace velmarsk {
namespace {

constexpr int kBattleFrameRate = 120;

}  // namespace

void FightGameLoop::WhenWoken() {
  GameLoop::WhenWoken();
  Host::Instance().targetFrameRate = kBattleFrameRate;
}

void FightGameLoop::WhenStarted() {
  GameLoop::WhenStarted();
  GameInit();
  SoundManager::Instance().PlayMusic(SoundPath::BGM_HOME);
}

void FightGameLoop::GameInit() {
  FightManager& manager = FightManager::Instance();
  // The three references must be set before Initial, which builds the UI system from the canvases
  // and attaches the camera to the role.
  manager.FollowCamera = mainCamera;
  manager.BattleUICanvas = battleUICanvas;
  manager.BattleUIWorldSpcaceCanvas = battleUIWorldSpaceCanvas;
  manager.Initial();
}

void FightGameLoop::OnUpdate() {
  FightManager::Instance().OnUpdate();
}

void FightGameLoop::OnLateUpdate() {
  FightManager::Instance().OnLateUpdate();
}

void FightGameLoop::OnUpdate1000ms() {
  FightManager::Instance().OnUpdate1000ms();
}

}  // namespace velmarsk
