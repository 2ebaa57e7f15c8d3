/*
 * Mirrors bodies, solid colliders and joints into a Box2D world and carries the results back to
 * the objects. A step first brings the fixtures up to date, then lets the native bodies follow
 * their objects, hands over velocities and pushes, and connects waiting joints. After the substeps
 * the objects are moved and the velocities read back. Box2D calls back in the meantime to filter
 * pairs, report new contacts and announce joints that went with a body. Native user data points to
 * a Body for bodies and to a Collider for fixtures.
 */
#include "Engine/Physics/Simulation.h"

#include <algorithm>

#include "Engine/Base/Time.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Fixtures.h"
#include "Engine/Physics/Joint.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// Box2D holds a body to 2 units of travel and a quarter turn a step; these leave room for what the forces add.
constexpr float kSafeTravel = 1.5f;
constexpr float kSafeTurn = 1.2f;
/// A dynamic body that travels further in a step is kept from passing through other moving bodies too, not only
/// through those that stand.
constexpr float kBulletTravel = 0.5f;
/// Beyond that the step costs more than the precision is worth.
constexpr int kMostSubsteps = 8;

b2Vec2 ToNative(Vec2 vector) {
  return {vector.x, vector.y};
}

Vec2 FromNative(b2Vec2 vector) {
  return {vector.x, vector.y};
}

b2BodyType ToNative(RigidBody::Kind kind) {
  switch (kind) {
    case RigidBody::Kind::Dynamic:
      return b2_dynamicBody;
    case RigidBody::Kind::Kinematic:
      return b2_kinematicBody;
    default:
      return b2_staticBody;
  }
}

// Owner has to be the type whose address was stored, as the cast cannot check it: Body for a
// b2Body, Collider for a b2Fixture.
template <class Owner, class Native>
Owner& OwnerOf(Native& native) {
  return *reinterpret_cast<Owner*>(native.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

bool IsDynamic(const RigidBody* body) {
  return body && body->GetKind() == RigidBody::Kind::Dynamic;
}

/// Equal but for the rounding that turning a body leaves in its placement.
bool IsNear(const Affine& a, const Affine& b) {
  constexpr float kTolerance = 1e-4f;
  // The tolerance grows with the length of `u`: an origin 10 units away may differ by 0.001, while
  // one at zero has to match exactly.
  const auto near = [](Vec2 u, Vec2 v) { return glm::distance(u, v) <= kTolerance * glm::length(u); };
  return near(a.x, b.x) && near(a.y, b.y) && near(a.origin, b.origin);
}

int Depth(const GameObject& object) {
  return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

}  // namespace

Simulation::Pose Simulation::Pose::Of(const GameObject& object) {
  return {object.Position(), object.Rotation()};
}

Simulation::Simulation() {
  _world.SetContactFilter(this);
  _world.SetContactListener(this);
  _world.SetDestructionListener(this);
}

void Simulation::Add(RigidBody& rigidBody) {
  std::unique_ptr<Body>& body = _bodies[&rigidBody.Object()];
  if (body) {
    throw Error("the object has a body already");
  }
  body = MakeBody(rigidBody.Object(), &rigidBody);
}

void Simulation::Remove(const RigidBody& rigidBody) {
  const auto found = _bodies.find(&rigidBody.Object());
  // An object has one entry, and a second body on it is refused by Add. Removing that second one
  // must not take away the first.
  if (found == _bodies.end() || found->second->rigidBody != &rigidBody) {
    return;
  }
  const Body* body = found->second.get();
  // DestroyBody frees the fixtures too, so the solids that point to them go first. SyncSolids adds
  // their colliders anew in the next step, to whichever body they then belong to.
  std::erase_if(_solids, [body](const auto& entry) { return entry.second.body == body; });
  _world.DestroyBody(body->native);
  _bodies.erase(found);
}

void Simulation::Remove(const Collider& collider) {
  // The extracted node keeps the solid alive until the end of the function, though the map no
  // longer knows it.
  const auto entry = _solids.extract(&collider);
  if (!entry) {
    return;
  }
  const Solid& solid = entry.mapped();
  // A collider without a rigid body has a native body to itself, and the fixtures go with it.
  if (solid.ownBody) {
    _world.DestroyBody(solid.body->native);
    return;
  }
  for (b2Fixture* fixture : solid.fixtures) {
    solid.body->native->DestroyFixture(fixture);
  }
  // Box2D works out the mass anew when a fixture goes, which would replace the mass and centre
  // that Configure has set. The flag has them set again.
  solid.body->rigidBody->_changed = true;
}

void Simulation::Add(Joint& joint) {
  // Enabling a torn joint again mends it: ConnectJoints passes over those marked as broken.
  joint._broken = false;
  joint._reactionForce = Vec2(0);
  _joints.push_back({&joint});
}

void Simulation::Remove(const Joint& joint) {
  const auto entry = std::ranges::find(_joints, &joint, &JointEntry::joint);
  if (entry == _joints.end()) {
    return;
  }
  if (entry->native) {
    _world.DestroyJoint(entry->native);
  }
  _joints.erase(entry);
}

// Finds the nearest body on or above the collider's object. Only enabled bodies are in the map, so
// a disabled one is passed over in favour of the next one up.
RigidBody* Simulation::FindBodyOf(const Collider& collider) const {
  for (const GameObject* object = &collider.Object(); object; object = object->Parent().Get()) {
    if (const auto found = _bodies.find(object); found != _bodies.end()) {
      return found->second->rigidBody;
    }
  }
  return nullptr;
}

std::vector<Contact> Simulation::Step(std::span<Collider* const> colliders, Vec2 gravity) {
  // Box2D does not wake sleeping bodies for a new gravity, so they would stay hanging where they
  // fell asleep.
  if (gravity != FromNative(_world.GetGravity())) {
    _world.SetGravity(ToNative(gravity));
    _wakeAll = true;
  }
  SyncSolids(colliders);
  // Listed only now, because SyncSolids creates and destroys bodies. The list then serves for the
  // whole step.
  const std::vector<Body*> bodies = Bodies();
  // All bodies follow before the first is launched, since any of them may set _wakeAll, even the
  // last in the list.
  for (Body* body : bodies) {
    Follow(*body);
  }
  for (const Body* body : bodies) {
    if (_wakeAll) {
      body->native->SetAwake(true);
    }
    Launch(*body);
  }
  _wakeAll = false;
  // Connecting reads the native transforms and masses, so it has to wait until each body has
  // followed its object.
  ConnectJoints();

  const int substeps = SubstepsFor(bodies);
  const float stepLength = Time::kFixedStep / static_cast<float>(substeps);
  for (int substep = 0; substep < substeps; ++substep) {
    if (substep > 0) {
      for (const Body* body : bodies) {
        Push(*body);  // Box2D forgets the forces after each of its steps.
      }
    }
    _world.Step(stepLength, kVelocityIterations, kPositionIterations);
    // Checked after each substep, so that a torn joint no longer holds in the remaining ones.
    TearOverloadedJoints(stepLength);
  }

  MoveObjects(bodies);
  for (const Body* body : bodies) {
    Land(*body);
  }
  // Adds the contacts that still touch to those that BeginContact recorded. A pair that began in
  // this step and lasts is therefore in the list more than once, the entry with the velocities
  // before the impact coming first.
  for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext()) {
    if (contact->IsTouching()) {
      Record(*contact);
    }
  }
  return std::exchange(_collisions, {});
}

std::unique_ptr<Simulation::Body> Simulation::MakeBody(GameObject& object, RigidBody* rigidBody) {
  // The body lives on the heap because Box2D keeps its address, which must stay the same when the
  // maps that own it are rearranged.
  auto body = std::make_unique<Body>(Body{&object, rigidBody});
  b2BodyDef definition;
  definition.enabled = false;  // Until Follow has put it in its place.
  definition.userData.pointer = reinterpret_cast<uintptr_t>(body.get());
  body->native = _world.CreateBody(&definition);
  return body;
}

std::vector<Simulation::Body*> Simulation::Bodies() {
  std::vector<Body*> bodies;
  bodies.reserve(_world.GetBodyCount());
  for (b2Body* native = _world.GetBodyList(); native; native = native->GetNext()) {
    // The ground has no Body behind it, and its user data is null.
    if (native != _ground) {
      bodies.push_back(&OwnerOf<Body>(*native));
    }
  }
  return bodies;
}

void Simulation::Follow(Body& body) {
  const Pose pose = Pose::Of(*body.object);
  const bool isPresent =
      IsWithinWorld(pose.position) && std::isfinite(pose.rotation) && (!body.rigidBody || body.rigidBody->_simulated);
  // Clearing the pose makes a later return count as a change, even to the very same place, so the
  // body is enabled again.
  if (!isPresent) {
    body.native->SetEnabled(false);
    body.pose.reset();
    return;
  }

  // The flag is taken only from a body that is present. Changes made while it is absent wait for
  // its return.
  const bool changed = body.rigidBody && std::exchange(body.rigidBody->_changed, false);
  if (changed) {
    Configure(body);
  }
  // After a change of kind this also has the contacts found again before the step, so that none seems to end.
  if (changed || body.pose != pose) {
    body.pose = pose;
    body.native->SetTransform(ToNative(pose.position), pose.rotation * kDegreesToRadians);
    body.native->SetEnabled(true);
    // What rests on a static body would sleep on if that were moved away beneath it, so such a
    // move wakes all bodies.
    if (body.native->GetFixtureList() || body.native->GetType() == b2_dynamicBody) {
      body.native->SetAwake(true);
      _wakeAll |= body.native->GetType() == b2_staticBody;
    }
  }
}

LayerMask Simulation::LayersMetByDynamicBodies(std::span<Collider* const> colliders) const {
  LayerMask layers = 0;
  for (const Collider* collider : colliders) {
    if (!collider->IsTrigger() && IsDynamic(BodyOf(*collider))) {
      // Collects the layers as a union: if one dynamic collider meets 0b0010 and another 0b1000,
      // the result is 0b1010.
      layers |= collider->Object().GetLayer().Meets();
    }
  }
  return layers;
}

void Simulation::SyncSolids(std::span<Collider* const> colliders) {
  // What no dynamic body can run into stays out of Box2D, where moving it would cost much and change nothing.
  const LayerMask met = LayersMetByDynamicBodies(colliders);
  for (Collider* collider : colliders) {
    // A collider on a dynamic body is needed whatever its own layer, as it is the one that runs
    // into others. When `met` is 0, no dynamic body can hit anything, and no collider needs
    // fixtures.
    const bool isNeeded = met != 0 && !collider->IsTrigger() &&
                          ((collider->Object().GetLayer().Mask() & met) != 0 || IsDynamic(BodyOf(*collider)));
    const auto found = _solids.find(collider);
    if (found != _solids.end()) {
      // A solid that is out of date is not patched but removed and built again from the collider.
      if (isNeeded && IsCurrent(found->second, *collider)) {
        continue;
      }
      Remove(*collider);
    }
    if (isNeeded) {
      AddSolid(*collider);
    }
  }
}

bool Simulation::IsCurrent(Solid& solid, const Collider& collider) const {
  const GameObject& object = collider.Object();
  // A collider without a rigid body compares null with null here, since the native body of its own
  // has no rigidBody either.
  if (solid.revision != collider._revision || solid.layer != object.GetLayer() ||
      solid.body->rigidBody != BodyOf(collider)) {
    return false;
  }
  // Remembers the new version while comparing the old, so the placement is worked out only after a
  // move. A collider that moved along with its body has kept its place on it, and keeps its
  // fixtures.
  const bool hasMoved = std::exchange(solid.placementVersion, object.PlacementVersion()) != object.PlacementVersion();
  // The comparison is with the placement the fixtures were built from, which is not updated here.
  // Small shifts thus add up until they exceed the tolerance, instead of slipping by one at a
  // time.
  return !hasMoved || IsNear(solid.placement, collider.PlacementOn(*solid.body->object));
}

void Simulation::AddSolid(Collider& collider) {
  Solid& solid = _solids[&collider];
  if (RigidBody* rigidBody = BodyOf(collider)) {
    solid.body = _bodies.at(&rigidBody->Object()).get();
    // Another solid shape may shift the balance. Follow comes later in the same step and then
    // configures the body.
    rigidBody->_changed = true;
  } else {
    // This body is static, as a b2BodyDef is by default. It follows the collider's object, so
    // moving the object moves the body and leaves the fixtures alone.
    solid.ownBody = MakeBody(collider.Object(), nullptr);
    solid.body = solid.ownBody.get();
  }
  solid.placement = collider.PlacementOn(*solid.body->object);
  solid.layer = collider.Object().GetLayer();
  solid.revision = collider._revision;
  solid.placementVersion = collider.Object().PlacementVersion();

  // The fixtures are built relative to the body, with scale and mirroring already in the points,
  // because a Box2D transform only turns and shifts.
  Shape shape;
  shape.Place(collider.LocalShape(), solid.placement);
  b2FixtureDef definition;
  definition.friction = collider.Friction();
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  solid.fixtures = CreateFixtures(*solid.body->native, shape, definition);
}

void Simulation::Configure(const Body& body) {
  const RigidBody& settings = *body.rigidBody;
  body.native->SetType(ToNative(settings.GetKind()));
  // Mass, damping and gravity mean nothing to the other kinds.
  if (!IsDynamic(&settings)) {
    return;
  }
  body.native->SetGravityScale(settings.GravityScale());
  body.native->SetLinearDamping(settings.Damping());
  body.native->SetAngularDamping(settings.AngularDamping());

  // Box2D wants the inertia about the origin, takes the centre's share off again, and aborts if rounding leaves
  // nothing.
  constexpr float kLeastSpread = 1e-4f;
  const RigidBody::Balance balance = settings.GetBalance();
  const float shift = glm::dot(balance.center, balance.center);
  // The least spread grows with the shift, because rounding does so too. A centre at (3, 0) has a
  // shift of 9 and gets at least 0.001.
  const float spread = std::max(balance.spread, kLeastSpread * (1 + shift));
  // With a mass of 2, a spread of 2 and a shift of 9, the inertia given is 2 * (2 + 9) = 22. Box2D
  // takes off 2 * 9 = 18, which leaves 4 about the centre.
  const b2MassData mass{settings.Mass(), ToNative(balance.center), settings.Mass() * (spread + shift)};
  body.native->SetMassData(&mass);
}

void Simulation::Launch(const Body& body) {
  if (!body.rigidBody || !body.pose) {
    return;
  }
  const RigidBody& motion = *body.rigidBody;
  // A destination becomes the velocity that covers the way in exactly one step, in place of the
  // body's own.
  const Vec2 velocity =
      motion._destination ? (*motion._destination - body.pose->position) / Time::kFixedStep : motion._velocity;
  body.native->SetLinearVelocity(ToNative(velocity));
  body.native->SetBullet(IsDynamic(&motion) && glm::length(velocity) * Time::kFixedStep > kBulletTravel);
  body.native->SetAngularVelocity(motion._angularVelocity * kDegreesToRadians);
  // A push wakes the body only if there is one. Waking it for a zero force would keep it from ever
  // sleeping.
  body.native->ApplyForceToCenter(ToNative(motion._force), motion._force != Vec2(0));
  body.native->ApplyTorque(motion._torque, motion._torque != 0);
}

void Simulation::Land(const Body& body) {
  RigidBody* motion = body.rigidBody;
  if (!motion) {
    return;
  }
  // Only a dynamic body has its velocities changed by the step, so those of the other kinds are
  // left as they were set.
  if (body.pose && IsDynamic(motion)) {
    // After a MoveTo the native velocity is that of the journey. Leaving it out gives the body its
    // old velocity back.
    if (!motion->_destination) {
      motion->_velocity = FromNative(body.native->GetLinearVelocity());
    }
    motion->_angularVelocity = body.native->GetAngularVelocity() * kRadiansToDegrees;
  }
  // Done for absent bodies too, so pushes do not pile up until they return.
  motion->ForgetPushes();
}

void Simulation::Push(const Body& body) {
  if (!body.rigidBody || !body.pose) {
    return;
  }
  // Does not wake the body: one that fell asleep in an earlier substep stays asleep, and Box2D
  // ignores the force.
  body.native->ApplyForceToCenter(ToNative(body.rigidBody->_force), false);
  body.native->ApplyTorque(body.rigidBody->_torque, false);
}

int Simulation::SubstepsFor(const std::vector<Body*>& bodies) const {
  float parts = 1;
  for (const Body* body : bodies) {
    const b2Body& native = *body->native;
    // Launch has already woken what moves or is pushed, so a body still asleep has no say in the
    // number of substeps.
    if (native.GetType() == b2_staticBody || !native.IsEnabled() || !native.IsAwake()) {
      continue;
    }
    // The speed at the end of the step, as far as the pushes of this step go.
    float speed = native.GetLinearVelocity().Length();
    float turn = std::abs(native.GetAngularVelocity());
    if (body->rigidBody && native.GetType() == b2_dynamicBody && native.GetMass() > 0) {
      speed += glm::length(body->rigidBody->_force) / native.GetMass() * Time::kFixedStep;
      // The lower limit avoids a division by zero for a body without inertia.
      turn += std::abs(body->rigidBody->_torque) / std::max(native.GetInertia(), b2_epsilon) * Time::kFixedStep;
    }
    // The most demanding body decides for all. Travelling 4 units in the step gives 4 / 1.5, about
    // 2.7, and so 3 substeps; 20 units would ask for 14 and get 8.
    parts = std::max({parts, speed * Time::kFixedStep / kSafeTravel, turn * Time::kFixedStep / kSafeTurn});
  }
  return std::min(static_cast<int>(std::ceil(parts)), kMostSubsteps);
}

void Simulation::ConnectJoints() {
  for (JointEntry& entry : _joints) {
    // A joint that could not be connected is tried again in each step, until both of its bodies
    // are there.
    if (!entry.native && !entry.joint->_broken) {
      entry.native = Connect(*entry.joint);
    }
  }
}

b2Body* Simulation::Ground() {
  // Made when the first joint to the world needs it, and kept from then on.
  if (!_ground) {
    b2BodyDef definition;
    definition.userData.pointer = 0;
    _ground = _world.CreateBody(&definition);
  }
  return _ground;
}

b2Joint* Simulation::Connect(Joint& joint) {
  const auto own = _bodies.find(&joint.Object());
  // Null means not yet: the joint's own body may be missing, disabled or outside the world.
  if (own == _bodies.end() || !own->second->pose || !own->second->native->IsEnabled()) {
    return nullptr;
  }
  b2Body* bodyB = own->second->native;
  b2Body* bodyA = nullptr;
  if (const Ref<RigidBody> connected = joint.connectedBody) {
    const auto other = _bodies.find(&connected->Object());
    // A joint from a body to itself is held back as well, since Box2D requires two different ones.
    if (other == _bodies.end() || !other->second->pose || !other->second->native->IsEnabled() ||
        other->second->native == bodyB) {
      return nullptr;
    }
    bodyA = other->second->native;
  } else if (Lifetime(joint.connectedBody).Id() != 0) {
    return nullptr;  // It had one, which is gone: it does not fall back on the world.
  } else {
    bodyA = Ground();
  }

  // The native bodies have just followed their objects, so an anchor taken from the object fits
  // the transforms that Initialize reads.
  const b2Vec2 anchor = ToNative(joint.Object().ToWorld(joint.anchor));
  if (auto* hinge = dynamic_cast<HingeJoint*>(&joint)) {
    b2RevoluteJointDef definition;
    definition.Initialize(bodyA, bodyB, anchor);
    definition.enableLimit = hinge->useLimits;
    definition.lowerAngle = hinge->lowerAngle * kDegreesToRadians;
    definition.upperAngle = hinge->upperAngle * kDegreesToRadians;
    definition.enableMotor = hinge->useMotor;
    definition.motorSpeed = hinge->motorSpeed * kDegreesToRadians;
    definition.maxMotorTorque = hinge->maxMotorTorque;
    return _world.CreateJoint(&definition);
  }
  if (auto* wheel = dynamic_cast<WheelJoint*>(&joint)) {
    b2WheelJointDef definition;
    const Vec2 axis = Normalized(joint.Object().LocalToWorld().Vector(wheel->axis));
    // An axis without length cannot be normalized, so the wheel then moves along the world's
    // vertical.
    definition.Initialize(bodyA, bodyB, anchor, ToNative(glm::length(axis) > 0 ? axis : Vec2(0, 1)));
    // Stiffness and damping are derived from the masses at this moment, which Configure must have
    // set before.
    b2LinearStiffness(definition.stiffness, definition.damping, wheel->frequency, wheel->dampingRatio, bodyA, bodyB);
    definition.enableLimit = wheel->useLimits;
    definition.lowerTranslation = wheel->lowerTranslation;
    definition.upperTranslation = wheel->upperTranslation;
    definition.enableMotor = wheel->useMotor;
    definition.motorSpeed = wheel->motorSpeed * kDegreesToRadians;
    definition.maxMotorTorque = wheel->maxMotorTorque;
    return _world.CreateJoint(&definition);
  }
  throw Error("{} is a joint of no known kind", joint.Object().Path());
}

void Simulation::TearOverloadedJoints(float stepLength) {
  for (JointEntry& entry : _joints) {
    if (!entry.native) {
      continue;
    }
    Joint& joint = *entry.joint;
    // Box2D keeps the impulse of its last step, and dividing by the length of that step gives the
    // force. An impulse of 2 over 0.01 seconds is a force of 200, so the length has to be the
    // substep's, not the whole step's.
    joint._reactionForce = FromNative(entry.native->GetReactionForce(1 / stepLength));
    if (glm::length(joint._reactionForce) > joint.breakForce) {
      // Box2D does not call SayGoodbye for a joint that is destroyed directly, so the pointer is
      // cleared here.
      _world.DestroyJoint(std::exchange(entry.native, nullptr));
      joint._broken = true;
      // Listeners are not called from within the step; the joint waits here until TakeBrokenJoints
      // fetches it.
      _brokenJoints.emplace_back(joint);
    }
  }
}

void Simulation::SayGoodbye(b2Joint* joint) {
  // A body went, and took its joints with it: they wait until both bodies are back.
  for (JointEntry& entry : _joints) {
    if (entry.native == joint) {
      entry.native = nullptr;
    }
  }
}

void Simulation::MoveObjects(const std::vector<Body*>& bodies) {
  // A body that does not move by itself rides on its parent. The others are placed parents first, since moving an
  // object drags along what is below it.
  std::vector<std::pair<int, Body*>> movers;
  for (Body* body : bodies) {
    const bool hasVelocity =
        FromNative(body->native->GetLinearVelocity()) != Vec2(0) || body->native->GetAngularVelocity() != 0;
    if (body->pose && (hasVelocity || IsDynamic(body->rigidBody))) {
      movers.emplace_back(Depth(*body->object), body);
    }
  }
  // Depth is 0 for a root and 1 for its children, so a parent is in place before a child is set to
  // its own world position.
  std::ranges::stable_sort(movers, {}, [](const auto& mover) { return mover.first; });

  for (const auto& [depth, body] : movers) {
    // A sleeping body has not moved, but its object may have been dragged along by a parent placed
    // just before. It is then put back where the simulation has it.
    if (body->native->IsAwake() || body->pose != Pose::Of(*body->object)) {
      body->object->SetPosition(FromNative(body->native->GetPosition()));
      body->object->SetRotation(body->native->GetAngle() * kRadiansToDegrees);
      // Read back from the object rather than the native body: the rounding on the way would
      // otherwise look like a move in the next Follow, and wake the body.
      body->pose = Pose::Of(*body->object);
    }
  }
}

bool Simulation::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // Box2D's own filter has room for 16 layers only.
  const auto layerOf = [](b2Fixture& fixture) { return OwnerOf<Collider>(fixture).Object().GetLayer(); };
  if ((layerOf(*a).Meets() & layerOf(*b).Mask()) == 0) {
    return false;
  }
  const auto groupOf = [](b2Fixture& fixture) {
    const RigidBody* body = OwnerOf<Body>(*fixture.GetBody()).rigidBody;
    return body ? body->collisionGroup : 0;
  };
  const int group = groupOf(*a);
  // Two bodies of group 3 never collide, while 3 with 4 or 0 with 0 is left to the default filter.
  // A collider without a rigid body counts as group 0.
  return group == 0 || group != groupOf(*b) ? b2ContactFilter::ShouldCollide(a, b) : false;
}

void Simulation::BeginContact(b2Contact* contact) {
  // Now the velocities are still those before the impact, and the contact may be over by the end of the step.
  Record(*contact);
}

void Simulation::Record(b2Contact& contact) {
  const auto sideOf = [](b2Fixture& fixture) {
    b2Body& native = *fixture.GetBody();
    Collider& collider = OwnerOf<Collider>(fixture);
    // The object is the one that carries the native body, which for a collider without a rigid
    // body is its own.
    return Contact::Side{&collider, collider._turn, OwnerOf<Body>(native).object,
                         FromNative(native.GetLinearVelocity())};
  };
  _collisions.push_back({sideOf(*contact.GetFixtureA()), sideOf(*contact.GetFixtureB()), /*isTrigger=*/false});
}

}  // namespace velmarsk
