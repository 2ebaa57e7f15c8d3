#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class AttackColliderBase;
class Collider;
class DamgeColliderBase;

/// The view base of battle objects whose colliders sit on child objects: the collider bindings report their contacts
/// here, and the logic sets the callbacks that take them.
class BattleComponentBase : public ComponentBase {
 public:
  // Each calls its callback when one is set.
  virtual void OnTriggerAttackEnter(Collider& collider, AttackColliderBase& proxy) {
    OnTriggerEnterCallback(collider, proxy);
  }
  virtual void OnTriggerAttackExit(Collider& collider, AttackColliderBase& proxy) {
    OnTriggerExitCallback(collider, proxy);
  }
  virtual void OnTriggerDmg(Collider& collider, DamgeColliderBase& proxy, bool entered) {
    OnTriggerDmgCallback(collider, proxy, entered);
  }

  ActionOf<Collider&, AttackColliderBase&> OnTriggerEnterCallback;
  ActionOf<Collider&, AttackColliderBase&> OnTriggerExitCallback;
  ActionOf<Collider&, DamgeColliderBase&, bool> OnTriggerDmgCallback;

  TEMPLATE_FIELDS(BattleComponentBase, ComponentBase, )
};

}  // namespace velmarsk
