/*
 * Swaps two strips on a global event; it listens only between enabling and disabling, so a state
 * raised while it is disabled is missed.
 */
#include "Game/Fight/Role/RoleAnimatorModel.h"

#include "Core/Event/EventCenter.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

void RoleAnimatorModel::WhenEnabled() {
  EventCenter::Instance().On<std::string>(EventId::RoleAnimation, {this, &RoleAnimatorModel::OnRoleAnimation});
}

void RoleAnimatorModel::WhenDisabled() {
  EventCenter::Instance().Off<std::string>(EventId::RoleAnimation, {this, &RoleAnimatorModel::OnRoleAnimation});
}

void RoleAnimatorModel::OnRoleAnimation(const std::string& state) {
  if (state == _currentState) {
    return;
  }
  _currentState = state;
  // A change enables one strip and disables the other, so the two are not drawn over each other.
  const bool isAttack = state == "Attack";
  if (attackMesh) {
    attackMesh->SetEnabled(isAttack);
  }
  if (idleMesh) {
    idleMesh->SetEnabled(!isAttack);
  }
}

}  // namespace velmarsk
