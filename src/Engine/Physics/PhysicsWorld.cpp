/*
 * Keeps the list of enabled colliders and passes bodies and joints on to the simulation. In a
 * step, the simulation's collisions and the trigger pairs are gathered in one list, which goes to
 * the contact book as a whole. Torn joints are announced last.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>

#include "Engine/Base/Cast.h"
#include "Engine/Base/Guard.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Joint.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Simulation.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {
namespace {

bool LetsTakePart(const RigidBody* body) {
  return !body || body->IsSimulated();
}

/// Left empty without a body, which spares a look into every object that a trigger pair touches: the listeners of
/// the collider's own object hear of the contact anyway.
Ref<GameObject> CarrierOf(const RigidBody* body) {
  return body ? Ref<GameObject>(body->Object()) : nullptr;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : _simulation(std::make_unique<Simulation>()) {}

// Defined here because the header only declares Simulation, and destroying the unique_ptr needs
// the complete type.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
  // Turns only grow and new colliders go to the back, so the list stays sorted by turn. The first
  // turn is 1, which leaves 0 for a collider that is not in the list.
  collider._turn = ++_lastTurn;
  _colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  // The binary search relies on that order, and on the collider being in the list.
  _colliders.erase(std::ranges::lower_bound(_colliders, collider._turn, {}, &Collider::_turn));
  _simulation->Remove(collider);
  _book.EndAll(std::exchange(collider._turn, 0));
}

void PhysicsWorld::Add(RigidBody& body) {
  _simulation->Add(body);
}

void PhysicsWorld::Remove(RigidBody& body) {
  _simulation->Remove(body);
}

void PhysicsWorld::Add(Joint& joint) {
  _simulation->Add(joint);
}

void PhysicsWorld::Remove(Joint& joint) {
  _simulation->Remove(joint);
}

bool PhysicsWorld::TakesPart(const Collider& collider) const {
  return LetsTakePart(_simulation->BodyOf(collider));
}

void PhysicsWorld::Step(Vec2 gravity) {
  std::vector<Contact> contacts = _simulation->Step(_colliders, gravity);
  FindTriggerContacts(contacts);
  _book.Update(contacts);
  // An earlier listener may have destroyed the joint, so the reference is tested before use.
  for (const Ref<Joint> joint : _simulation->TakeBrokenJoints()) {
    if (!joint) {
      continue;
    }
    for (const Ref<Component> component : joint->Object().GetComponents<Component>()) {
      if (auto* listener = RememberedCast<JointListener>(component.Get()); listener && component->IsEnabled()) {
        Guard("a torn joint", [&] { listener->WhenJointBroke(*joint); });
      }
    }
  }
}

void PhysicsWorld::FindTriggerContacts(std::vector<Contact>& contacts) {
  const std::vector<TriggerSweep::Pair>& pairs = _sweep.Sweep(_colliders);
  contacts.reserve(contacts.size() + pairs.size());
  for (const auto& [a, b] : pairs) {
    const RigidBody* bodyA = _simulation->BodyOf(*a);
    const RigidBody* bodyB = _simulation->BodyOf(*b);
    GameObject& carrierA = bodyA ? bodyA->Object() : a->Object();
    GameObject& carrierB = bodyB ? bodyB->Object() : b->Object();
    // Colliders carried by the same object make no contact with each other. Without a body, a
    // collider's own object counts as its carrier.
    if (&carrierA != &carrierB && LetsTakePart(bodyA) && LetsTakePart(bodyB)) {
      contacts.push_back({{a, a->_turn, CarrierOf(bodyA)}, {b, b->_turn, CarrierOf(bodyB)}, /*isTrigger=*/true});
    }
  }
}

}  // namespace velmarsk
