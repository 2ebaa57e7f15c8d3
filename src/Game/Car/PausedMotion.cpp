/*
 * Stores a body's velocity and spin on a paused call and restores them on an unpaused one; without
 * an earlier pause that restores zeros.
 */
#include "Game/Car/PausedMotion.h"

#include "Engine/Physics/RigidBody.h"

namespace velmarsk {

void PausedMotion::Follow(RigidBody& body, bool paused) {
  body.SetSimulated(true);
  if (paused) {
    savedVelocity = body.Velocity();
    savedAngularVelocity = body.AngularVelocity();
  } else {
    body.SetVelocity(savedVelocity);
    body.SetAngularVelocity(savedAngularVelocity);
  }
}

}  // namespace velmarsk
