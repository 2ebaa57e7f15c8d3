#pragma once

#include "Engine/Physics/Joint.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

class Particles;

/// On a ragdoll's limb: it bleeds as the zombie falls, and again when the hinge that holds it tears.
class ZombieBlood : public Component, public JointListener {
 public:
  void Bleed();
  /// Until the last drop has fallen.
  bool IsBleeding() const { return _bleeding; }

  OptionalRef<Particles> bloodPS;

 protected:
  void WhenJointBroke(Joint& joint) override;
  void Update() override;

 private:
  bool _bleeding = false;

  TEMPLATE_FIELDS(ZombieBlood, Component, bloodPS)
};

}  // namespace velmarsk
