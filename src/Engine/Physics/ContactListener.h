#pragma once

#include "Engine/Base/Math.h"

namespace velmarsk {

class Collider;

struct Collision {
  Collider& own;
  Collider& other;
  /// The velocity of the other body minus that of our own, just before they met.
  Vec2 relativeVelocity;
};

/// Lets an enabled component hear of the contacts of the colliders on its object, and of all those that belong to a
/// RigidBody on its object. Both sides hear of a contact, after the step, so a hook may change anything.
///
/// Every beginning has its end. When a collider is disabled, deactivated or destroyed, that end comes at once, while
/// handles to it still work. Only if one side destroys it on hearing of the beginning is `other` already dead for the
/// rest of that contact: it can still be read, but a Ref to it is empty.
class ContactListener {
 public:
  /// At least one of the two is a trigger. Neither needs a body. Colliders of one object or one body never meet.
  virtual void WhenTriggerEntered(Collider& /*other*/) {}
  virtual void WhenTriggerExited(Collider& /*other*/) {}

  /// Neither is a trigger, and at least one belongs to a dynamic body.
  virtual void WhenCollisionBegan(const Collision& /*collision*/) {}
  virtual void WhenCollisionEnded(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace velmarsk
