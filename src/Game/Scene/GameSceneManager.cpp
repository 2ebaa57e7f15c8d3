/*
 * Turns a scene's name into a fresh state object and hands it to the scene controller, which
 * belongs to the MonoManager's controller and is looked up on each use.
 */
#include "Game/Scene/GameSceneManager.h"

#include "Core/Frame/MonoController.h"
#include "Core/Frame/MonoManager.h"
#include "Game/Scene/SceneStates.h"

namespace velmarsk {
namespace {

// The switch has no default, so a compiler can warn when a new SceneName lacks a case. Null is
// left for a value outside the enumeration.
std::shared_ptr<ISceneState> MakeState(SceneName name, SceneStateController& controller) {
  switch (name) {
    case SceneName::Login:
      return std::make_shared<LoginState>(controller);
    case SceneName::Home:
      return std::make_shared<HomeState>(controller);
    case SceneName::Fight:
      return std::make_shared<FightState>(controller);
    case SceneName::Car:
      return std::make_shared<CarState>(controller);
  }
  return nullptr;
}

}  // namespace

void GameSceneManager::SetState(SceneName name) {
  if (const std::shared_ptr<ISceneState> state = MakeState(name, Controller())) {
    // StateName doubles as the name of the scene file to load. For a null state this is skipped,
    // and the current scene stays.
    Controller().SetState(state, state->StateName());
  }
}

SceneStateController& GameSceneManager::Controller() const {
  return MonoManager::Instance().Controller().SceneStates();
}

}  // namespace velmarsk
