#pragma once

#include <string_view>

#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/GameObject.h"
#include "Support/GameTest.h"

namespace velmarsk {

/// A flat road of a car run with the run's systems started but no car: tests send their own rams and shots at the
/// stage's things, which come from the shipped templates.
class CarElementTest : public GameTest {
 protected:
  CarElementTest();

  /// A stage thing of that template, standing there.
  Ref<GameObject> Place(std::string_view name, Vec2 position);
  /// A weightless block on the car's layer that slides along at `velocity`, turned by `rotation` degrees; its hull is a
  /// child, as a car's is.
  Ref<GameObject> Ram(Vec2 position, Vec2 velocity, float rotation = 0);
  /// A shot of the car's gun flying at `velocity`.
  Ref<GameObject> Shot(Vec2 position, Vec2 velocity);

  static void Launch(GameObject& object, Vec2 velocity) { object.GetComponent<RigidBody>()->SetVelocity(velocity); }
};

}  // namespace velmarsk
