/*
 * Drives a component through waking, enabling, disabling and destruction. Changes of state meet in
 * CatchUp, which compares what should hold with `_stage` and `_running` and runs the hooks that
 * are due.
 */
#include "Engine/Scene/Component.h"

#include <boost/core/demangle.hpp>

#include "Engine/Base/Log.h"
#include "Engine/Scene/Scene.h"

namespace velmarsk {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  CatchUp();
}

void Component::Destroy() {
  if (_stage == Stage::Destroyed) {
    return;
  }
  Retire();
  Expire();
  _object->Discard(*this);
}

Lifetime Component::StartRoutine(Task<> task) {
  if (!_object->IsActiveInHierarchy() || _stage == Stage::Destroyed) {
    return {};
  }
  if (!_routineOwner) {
    _routineOwner = std::make_unique<Tracked>();
  }
  return Routines::Start(_routineOwner.get(), std::move(task));
}

void Component::CatchUp() {
  if (_stage == Stage::Asleep && _object->IsActiveInHierarchy()) {
    _stage = Stage::Waking;
    RunHook([this] { WhenWoken(); });
    // The hook may have destroyed this component, and that stage must not be overwritten.
    if (_stage == Stage::Waking) {
      _stage = Stage::Awake;
    }
  }
  if (!_object->IsActiveInHierarchy()) {
    StopAllRoutines();
  }

  const bool shouldRun = _stage == Stage::Awake && _enabled && _object->IsActiveInHierarchy();
  if (shouldRun == _running) {
    return;
  }
  // Set before the hook runs, so that a nested CatchUp, as from SetEnabled inside WhenEnabled,
  // doesn't run the same hook again.
  _running = shouldRun;
  if (shouldRun) {
    Scene::Instance().Schedule(*this);
    RunHook([this] { WhenEnabled(); });
  } else {
    RunHook([this] { WhenDisabled(); });
  }
}

void Component::Retire() {
  // With the stage already Destroyed, CatchUp can only disable, which puts WhenDisabled before
  // WhenDestroyed, and a second Destroy from a hook returns at once.
  const Stage before = std::exchange(_stage, Stage::Destroyed);
  StopAllRoutines();
  CatchUp();
  if (before == Stage::Waking || before == Stage::Awake) {
    RunHook([this] { WhenDestroyed(); });
  }
}

void Component::Report(const std::exception& error) const {
  Log::Error("{} on {}: {}", boost::core::demangle(typeid(*this).name()), _object->Path(), error.what());
}

}  // namespace velmarsk
