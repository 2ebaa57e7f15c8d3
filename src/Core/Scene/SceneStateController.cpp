#include "Core/Scene/SceneStateController.h"

#include "Engine/Base/Guard.h"
#include "Engine/Scene/Scene.h"

namespace velmarsk {

void SceneStateController::SetState(std::shared_ptr<ISceneState> state, const std::string& sceneName) {
  if (!sceneName.empty()) {
    LoadScene(std::move(state), sceneName);
  }
}

void SceneStateController::LoadScene(std::shared_ptr<ISceneState> state, const std::string& sceneName) {
  _runBegin = false;
  _asyncOperation = Scene::Instance().Load(sceneName);
  if (const std::shared_ptr<ISceneState> ending = _state) {
    // The load is under way whatever happens here, so the state must follow it.
    Guard(ending->StateName(), [&] { ending->StateEnd(); });
  }
  _state = std::move(state);
}

void SceneStateController::StateUpdate() {
  if (_state && !_runBegin && _asyncOperation->IsDone()) {
    // Marked first, and held: the step may throw, or ask for the next change.
    _runBegin = true;
    const std::shared_ptr<ISceneState> beginning = _state;
    beginning->StateBegin();
  }
}

}  // namespace velmarsk
