#include "Core/Frame/MonoManager.h"

#include "Core/Frame/MonoController.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

MonoManager::MonoManager() : _controller(GameObject::Create("MonoController")->AddComponent<MonoController>()) {}

Lifetime MonoManager::StartCoroutine(Task<> routine) {
  // The driver is gone only while the application quits, when nothing could finish anyway.
  return _controller ? _controller->StartRoutine(std::move(routine)) : Lifetime();
}

void MonoManager::StopCoroutine(Lifetime routine) {
  Routines::Stop(routine);
}

void MonoManager::StopAllCoroutines() {
  _controller->StopAllRoutines();
}

}  // namespace velmarsk
