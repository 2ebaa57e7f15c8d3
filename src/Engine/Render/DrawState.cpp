/*
 * Builds the state an object is drawn with, starting from the main camera and applying running
 * DrawGroups from the top of the hierarchy down.
 */
#include "Engine/Render/DrawState.h"

#include "Engine/Base/Cast.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

DrawState DrawState::OfWorld() {
  const Ref<Camera> camera = Camera::Main();
  return {.worldToScreen = camera ? camera->WorldToScreen() : Affine()};
}

DrawState DrawState::Of(const GameObject& object) {
  // The recursion reaches the topmost parent first, so the group nearest the object applies last.
  DrawState state = object.Parent() ? Of(*object.Parent()) : OfWorld();
  state.Enter(object);
  return state;
}

void DrawState::Enter(const GameObject& object) {
  object.ForEachComponent<Component>([this](const Component& component) {
    if (const auto* group = RememberedCast<const DrawGroup>(&component); group && component.IsRunning()) {
      group->Apply(*this);
    }
  });
}

}  // namespace velmarsk
