/*
 * Hands trigger contacts on to the view in Delete, with the proxy itself as an argument; without a
 * view they are dropped.
 */
#include "Game/Fight/View/ColliderProxyBase.h"

#include "Game/Fight/View/BattleComponentBase.h"

namespace velmarsk {

void AttackColliderBase::WhenTriggerEntered(Collider& other) {
  if (Delete) {
    Delete->OnTriggerAttackEnter(other, *this);
  }
}

void AttackColliderBase::WhenTriggerExited(Collider& other) {
  if (Delete) {
    Delete->OnTriggerAttackExit(other, *this);
  }
}

void DamgeColliderBase::WhenTriggerEntered(Collider& other) {
  if (Delete) {
    // Entering and leaving share one handler, told apart by the last argument.
    Delete->OnTriggerDmg(other, *this, true);
  }
}

void DamgeColliderBase::WhenTriggerExited(Collider& other) {
  if (Delete) {
    Delete->OnTriggerDmg(other, *this, false);
  }
}

}  // namespace velmarsk
