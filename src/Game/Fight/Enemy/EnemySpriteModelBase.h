#pragma once

#include "Engine/Physics/ContactListener.h"
#include "Game/Fight/Enemy/CommonEnemyBase.h"

namespace velmarsk {

class Collider;
class EnemyAnimatorModel;

/// The view of a frame-animated enemy. It reports its own trigger contacts, by which it knows the role's damage area.
class EnemySpriteModelBase : public CommonEnemyBase, public ContactListener {
 public:
  void WhenTriggerEntered(Collider& other) override { OnTriggerEnterCallback(other); }
  void WhenTriggerExited(Collider& other) override { OnTriggerExitCallback(other); }

  ActionOf<Collider&> OnTriggerEnterCallback;
  ActionOf<Collider&> OnTriggerExitCallback;
  Ref<EnemyAnimatorModel> animatorModel;

  TEMPLATE_FIELDS(EnemySpriteModelBase, CommonEnemyBase, animatorModel)
};

}  // namespace velmarsk
