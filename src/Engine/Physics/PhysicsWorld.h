#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Base/Registry.h"
#include "Engine/Physics/ContactBook.h"
#include "Engine/Physics/TriggerSweep.h"

namespace velmarsk {

class Joint;
class RigidBody;
class Simulation;

/// Knows the enabled colliders, bodies and joints, and runs the step: the simulation, then the triggers, then the
/// listeners of contacts, then those of torn joints.
/// It comes into being with the first of them. The game goes through Physics.h.
class PhysicsWorld : public Singleton<PhysicsWorld> {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  void Add(Joint& joint);
  void Remove(Joint& joint);

  /// In the order in which they were enabled.
  const std::vector<Collider*>& Colliders() const { return _colliders; }
  /// False when its body is not simulated.
  bool TakesPart(const Collider& collider) const;

  void Step(Vec2 gravity);

 private:
  void FindTriggerContacts(std::vector<Contact>& contacts);

  std::unique_ptr<Simulation> _simulation;
  std::vector<Collider*> _colliders;
  TriggerSweep _sweep;
  ContactBook _book;
  uint64_t _lastTurn = 0;
};

}  // namespace velmarsk
