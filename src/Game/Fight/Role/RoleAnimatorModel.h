#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace velmarsk {

class Flipbook;

/// A role drawn by two strips, switched by "RoleAnimation". Nothing in the battle raises it.
class RoleAnimatorModel : public Component {
 public:
  int AttackFrame = 0;
  Ref<Flipbook> idleMesh;
  Ref<Flipbook> attackMesh;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  /// "Attack" shows the attack strip, any other name the idle one; the current name is ignored.
  void OnRoleAnimation(const std::string& state);

  std::string _currentState;

  TEMPLATE_FIELDS(RoleAnimatorModel, Component, AttackFrame, idleMesh, attackMesh)
};

}  // namespace velmarsk
