#pragma once

#include "Core/View/ComponentBase.h"
#include "Engine/Physics/ContactListener.h"

namespace velmarsk {

class Collider;

/// The view of a fence: it reports every collider that enters its trigger.
class FenceBase : public ComponentBase, public ContactListener {
 public:
  void WhenTriggerEntered(Collider& other) override { OnTriggerEnterAction(other); }

  ActionOf<Collider&> OnTriggerEnterAction;

  TEMPLATE_FIELDS(FenceBase, ComponentBase, )
};

}  // namespace velmarsk
