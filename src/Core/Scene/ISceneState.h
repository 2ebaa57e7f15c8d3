#pragma once

#include <string>

namespace velmarsk {

class SceneStateController;

/// What has to happen whenever one of the game's scenes is entered or left, whoever asked for the change.
class ISceneState {
 public:
  ISceneState(SceneStateController& controller, std::string stateName)
      : MController(controller), _stateName(std::move(stateName)) {}
  virtual ~ISceneState() = default;

  const std::string& StateName() const { return _stateName; }
  virtual std::string ToString() const { return _stateName; }

  /// Runs once the state's scene has loaded.
  virtual void StateBegin() {}
  /// Runs when the next change is requested, while the old scene still ticks. If that comes before the load has
  /// finished, it runs without StateBegin, so it must be safe with nothing to end.
  virtual void StateEnd() {}

 protected:
  SceneStateController& MController;

 private:
  std::string _stateName;
};

}  // namespace velmarsk
