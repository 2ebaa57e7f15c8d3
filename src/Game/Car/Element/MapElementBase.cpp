/*
 * A relay on one of the element's parts receives a contact, checks the layer of the other object
 * and forwards it to the element, which passes the first one on to its callback. Both kinds of
 * contact share one flag, so a touch on a trigger also silences later collisions, and the reverse.
 * The remaining methods act on the destroyer, the sound and the colliders, and do nothing where
 * these are absent.
 */
#include "Game/Car/Element/MapElementBase.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/TimedDestroyer.h"
#include "Game/Car/CarConst.h"

namespace velmarsk {
namespace {

bool IsOn(const Collider& collider, std::string_view layer) {
  return collider.Object().GetLayer() == Layer::Named(layer);
}

}  // namespace

void MapElementBase::OnStart() {
  _isTriggered = false;
  ComponentBase::OnStart();
}

void MapElementBase::OnTriggerAttackEnter(Collider& other, ItemSplitTrigger& relay) {
  if (_isTriggered) {
    return;
  }
  // Set before the callback runs, so that a contact reported from within it is dropped.
  _isTriggered = true;
  TriggerEnterCallback(other, relay);
}

void MapElementBase::OnTriggerCollisionEnter2D(const Collision& collision, ItemSplitTrigger& relay) {
  if (_isTriggered) {
    return;
  }
  _isTriggered = true;
  CollisionEnterCallback(collision, relay);
}

void MapElementBase::EnableDestroyer() {
  if (destroyCom) {
    destroyCom->SetEnabled(true);
  }
}

void MapElementBase::PlaySound() {
  if (const Ref<AudioSource> sound = Object().GetComponent<AudioSource>()) {
    sound->Play();
  }
}

void MapElementBase::DisableColliders(GameObject* part) {
  if (!part) {
    return;
  }
  for (const Ref<Collider>& collider : part->GetComponents<Collider>()) {
    collider->SetEnabled(false);
  }
}

void ItemSplitTrigger::WhenTriggerEntered(Collider& other) {
  // Bullets do not count here: they get through as collisions, never as trigger touches.
  if (Delete && IsOn(other, CarLayer::Car)) {
    Delete->OnTriggerAttackEnter(other, *this);
  }
}

void ItemSplitTrigger::WhenCollisionBegan(const Collision& collision) {
  if (Delete && (IsOn(collision.other, CarLayer::Car) || IsOn(collision.other, CarLayer::RoleBullet))) {
    Delete->OnTriggerCollisionEnter2D(collision, *this);
  }
}

}  // namespace velmarsk
