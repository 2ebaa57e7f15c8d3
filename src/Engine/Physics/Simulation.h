#pragma once

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "Engine/Physics/ContactBook.h"
#include "Engine/Scene/Layers.h"

namespace velmarsk {

class Joint;
class RigidBody;

/// The Box2D world behind the bodies and the solid colliders; not for use outside this folder. The components hold the
/// truth. Each step copies what has changed into Box2D, advances it and copies the movement back, and no game code runs
/// meanwhile. A RigidBody keeps one b2Body for as long as it is enabled, whatever becomes of its kind or its shapes.
class Simulation final : private b2ContactListener, private b2ContactFilter, private b2DestructionListener {
 public:
  Simulation();

  void Add(RigidBody& rigidBody);
  void Remove(const RigidBody& rigidBody);
  void Remove(const Collider& collider);
  void Add(Joint& joint);
  void Remove(const Joint& joint);
  /// The body that the collider belongs to, or null. Asked for both sides of every trigger pair, so that a world of
  /// triggers alone spares the call as well as the walk.
  RigidBody* BodyOf(const Collider& collider) const { return _bodies.empty() ? nullptr : FindBodyOf(collider); }

  /// Returns the collisions that lasted or happened in this step. A step is cut into as many equal parts as keep the
  /// fastest body within Box2D's limits of travel and turn in each, so that nothing is held back or passes through.
  std::vector<Contact> Step(std::span<Collider* const> colliders, Vec2 gravity);
  /// The joints that tore in the last step, in the order in which they were enabled.
  std::vector<Ref<Joint>> TakeBrokenJoints() { return std::exchange(_brokenJoints, {}); }

 private:
  struct Pose {
    Vec2 position;
    float rotation;

    static Pose Of(const GameObject& object);
    bool operator==(const Pose&) const = default;
  };

  struct Body {
    GameObject* object;
    /// Null for the static body of a collider that has no other.
    RigidBody* rigidBody;
    b2Body* native;
    /// Where the object was when the two last agreed.
    std::optional<Pose> pose;
  };

  /// A collider that is in Box2D, and what its fixtures were made from.
  struct Solid {
    Body* body;
    std::unique_ptr<Body> ownBody;
    std::vector<b2Fixture*> fixtures;
    Affine placement;
    Layer layer;
    uint32_t revision;
    uint32_t placementVersion;
  };

  struct JointEntry {
    Joint* joint;
    b2Joint* native = nullptr;
  };

  /// Walks up through the parents.
  RigidBody* FindBodyOf(const Collider& collider) const;
  std::unique_ptr<Body> MakeBody(GameObject& object, RigidBody* rigidBody);
  /// In an order that is the same in every run, which that of the maps is not.
  std::vector<Body*> Bodies();
  void Follow(Body& body);

  LayerMask LayersMetByDynamicBodies(std::span<Collider* const> colliders) const;
  void SyncSolids(std::span<Collider* const> colliders);
  bool IsCurrent(Solid& solid, const Collider& collider) const;
  void AddSolid(Collider& collider);

  int SubstepsFor(const std::vector<Body*>& bodies) const;
  void ConnectJoints();
  b2Joint* Connect(Joint& joint);
  b2Body* Ground();
  void TearOverloadedJoints(float stepLength);

  static void Configure(const Body& body);
  static void Launch(const Body& body);
  static void Push(const Body& body);
  static void Land(const Body& body);
  static void MoveObjects(const std::vector<Body*>& bodies);

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}
  void BeginContact(b2Contact* contact) override;
  void Record(b2Contact& contact);

  b2World _world{{0, 0}};
  std::unordered_map<const GameObject*, std::unique_ptr<Body>> _bodies;
  std::unordered_map<const Collider*, Solid> _solids;
  std::vector<Contact> _collisions;
  /// In the order in which they were enabled.
  std::vector<JointEntry> _joints;
  std::vector<Ref<Joint>> _brokenJoints;
  /// What a joint without a connected body holds on to.
  b2Body* _ground = nullptr;
  /// Something has changed that Box2D's sleeping bodies would not notice.
  bool _wakeAll = false;
};

}  // namespace velmarsk
