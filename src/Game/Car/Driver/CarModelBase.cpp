/*
 * Finds the car's body and sorts its collisions for the logic. Layer and tag are tested
 * separately, so one contact can raise both actions.
 */
#include "Game/Car/Driver/CarModelBase.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Game/Car/CarConst.h"

namespace velmarsk {

void CarModelBase::OnStart() {
  ComponentBase::OnStart();
  rb = Object().GetComponent<RigidBody>();
  // Without a centerOfMass object the body's own centre stays.
  if (rb && centerOfMass) {
    rb->SetCenterOfMass(Vec2(centerOfMass->LocalPosition()));
  }
}

void CarModelBase::WhenCollisionBegan(const Collision& collision) {
  const GameObject& other = collision.other.Object();
  if (other.GetLayer() == Layer::Named(CarLayer::CarMapItemTrigger)) {
    OnColliderMapItemAction(collision);
  }
  if (other.Tag() == CarTag::EndPoint) {
    OnColliderEndPointAction();
  }
}

}  // namespace velmarsk
