/*
 * Keeps the joint registered with the PhysicsWorld for as long as it is enabled.
 */
#include "Engine/Physics/Joint.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/RigidBody.h"

namespace velmarsk {

void Joint::WhenEnabled() {
  PhysicsWorld::Instance().Add(*this);
}

void Joint::WhenDisabled() {
  PhysicsWorld::Instance().Remove(*this);
}

}  // namespace velmarsk
