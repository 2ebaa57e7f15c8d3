#pragma once

#include "Core/View/ComponentBase.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ContactListener.h"

namespace velmarsk {

class ItemSplitTrigger;
class TimedDestroyer;

/// The view of a thing placed on a car-run stage. Its parts' relays report hits here, and only the first one of either
/// kind reaches the logic: a pickup is collected once, a sign breaks once, a zombie dies once.
class MapElementBase : public ComponentBase {
 public:
  /// A trigger contact of the car with one of the parts.
  void OnTriggerAttackEnter(Collider& other, ItemSplitTrigger& relay);
  /// A collision of the car or of one of its bullets with one of the parts.
  void OnTriggerCollisionEnter2D(const Collision& collision, ItemSplitTrigger& relay);

  bool IsTriggered() const { return _isTriggered; }
  /// From now on it hears no hit: it has been dealt with otherwise, by a blast say.
  void MarkTriggered() { _isTriggered = true; }
  /// Enables the destroyer when there is one.
  void EnableDestroyer();
  /// The element's own sound, when it has one: a crunch, a splinter, a ding.
  void PlaySound();

  ActionOf<Collider&, ItemSplitTrigger&> TriggerEnterCallback;
  ActionOf<const Collision&, ItemSplitTrigger&> CollisionEnterCallback;
  /// Switched off in the template; enabling it clears the element away after its delay.
  OptionalRef<TimedDestroyer> destroyCom;
  /// The part that carries the element's hit collider.
  Ref<GameObject> triggerGameObject;

 protected:
  void OnStart() override;
  /// Switches off the colliders on that object, but not those of its children.
  static void DisableColliders(GameObject* part);

  bool _isTriggered = false;

  TEMPLATE_FIELDS(MapElementBase, ComponentBase, destroyCom, triggerGameObject)
};

/// On a part of an element: passes the car's touches, and the hits of the car and its bullets, to the element.
class ItemSplitTrigger : public ComponentBase, public ContactListener {
 public:
  Ref<MapElementBase> Delete;

 protected:
  void WhenTriggerEntered(Collider& other) override;
  void WhenCollisionBegan(const Collision& collision) override;

  TEMPLATE_FIELDS(ItemSplitTrigger, ComponentBase, Delete)
};

}  // namespace velmarsk
