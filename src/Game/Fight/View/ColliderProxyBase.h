#pragma once

#include "Engine/Physics/ContactListener.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

class BattleComponentBase;

/// On a collider's object: reports its trigger contacts to the battle view that it names, as an attack area (a
/// bullet's body, say).
class AttackColliderBase : public Component, public ContactListener {
 public:
  void WhenTriggerEntered(Collider& other) override;
  void WhenTriggerExited(Collider& other) override;

  /// The view it reports to; `delete` in a template.
  Ref<BattleComponentBase> Delete;

  TEMPLATE_FIELDS(AttackColliderBase, Component, Delete)
};

/// The same for a damage area, such as the role's: it reports entering and leaving, while its view exists.
class DamgeColliderBase : public Component, public ContactListener {
 public:
  void WhenTriggerEntered(Collider& other) override;
  void WhenTriggerExited(Collider& other) override;

  Ref<BattleComponentBase> Delete;

  TEMPLATE_FIELDS(DamgeColliderBase, Component, Delete)
};

}  // namespace velmarsk
