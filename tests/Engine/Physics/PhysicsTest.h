#pragma once

#include <limits>

#include "Engine/Physics/Colliders.h"
#include "Engine/Physics/ContactListener.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/ComponentType.h"
#include "Support/EngineTest.h"

namespace velmarsk {

inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Notes "+Name" and "-Name" for triggers, "[Name" and "]Name" for collisions.
class Ear : public Component, public ContactListener {
 public:
  void WhenTriggerEntered(Collider& other) override {
    Note('+', other);
    onEnter();
  }
  void WhenTriggerExited(Collider& other) override {
    Note('-', other);
    onExit();
  }
  void WhenCollisionBegan(const Collision& collision) override {
    Note('[', collision.other);
    impact = collision.relativeVelocity;
  }
  void WhenCollisionEnded(Collider& other) override { Note(']', other); }

  void Note(char event, Collider& other) {
    heard += fmt::format("{}{}{}{}", heard.empty() ? "" : " ", event, other.Object().Name(),
                         other.IsAlive() ? "" : "(dead)");
  }

  std::string heard;
  Vec2 impact;
  Action onEnter;
  Action onExit;

  TEMPLATE_FIELDS(Ear, Component, heard)
};

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() {
    RegisterComponents<Ear>();
    // The spare layers push the last two beyond the 16 that Box2D can tell apart.
    std::string spare;
    for (int i = 0; i < 16; ++i) {
      spare += fmt::format(R"(<Layer name="Spare{}"/>)", i);
    }
    AddContent("Layers.xml", R"(<Layers><Layer name="Default" meets="Default"/>)" + spare +
                                 R"(<Layer name="Enemy" meets="Default"/><Layer name="Bullet" meets="Enemy"/>
                                 <SortingLayer name="Default"/></Layers>)");
  }

  /// An object with an Ear and the given components and children.
  Ref<GameObject> Put(std::string name, Vec2 position, std::string_view inside, std::string_view layer = "Default") {
    const Ref<GameObject> object = Spawn(fmt::format(R"(<Ear layer="{}">{}</Ear>)", layer, inside));
    object->SetName(std::move(name));
    object->SetPosition(position);
    return object;
  }

  /// What the object has heard since the last call.
  static std::string Heard(Ref<GameObject> object) { return std::exchange(object->GetComponent<Ear>()->heard, ""); }

  std::string HeardAfterStep(Ref<GameObject> object) {
    RunFrames();
    return Heard(object);
  }
};

}  // namespace velmarsk
