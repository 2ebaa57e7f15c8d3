/*
 * Starts the limb's particles and drops the bleeding flag once they stop; a torn hinge looks the
 * particles up among the children before bleeding anew.
 */
#include "Game/Car/Element/ZombieBlood.h"

#include "Engine/Render/Particles.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

void ZombieBlood::Bleed() {
  if (bloodPS) {
    bloodPS->Play();
    _bleeding = true;
  }
}

void ZombieBlood::WhenJointBroke(Joint& /*joint*/) {
  bloodPS = Object().GetComponentInChildren<Particles>();
  Bleed();
}

void ZombieBlood::Update() {
  if (_bleeding && (!bloodPS || !bloodPS->IsPlaying())) {
    _bleeding = false;
  }
}

}  // namespace velmarsk
