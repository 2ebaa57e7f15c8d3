#include "Engine/Physics/BareSensorField.h"

#include <vector>

#include <box2d/box2d.h>

#include "Engine/Base/Random.h"
#include "Engine/Base/Time.h"

namespace velmarsk {
namespace {

// The engine's own step settings, and an arena as large as the battle's.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kHalfWidth = 38;
constexpr float kHalfHeight = 13;
constexpr float kRadius = 0.5f;
constexpr float kMaxSpeed = 5;
constexpr uint64_t kSeed = 17;

}  // namespace

struct BareSensorField::World {
  b2World world{b2Vec2(0, 0)};
  std::vector<b2Body*> bodies;
  std::vector<b2Vec2> velocities;
};

BareSensorField::BareSensorField(int count) : _world(std::make_unique<World>()) {
  Random random(kSeed);
  b2CircleShape circle;
  circle.m_radius = kRadius;
  b2FixtureDef fixture;
  fixture.shape = &circle;
  fixture.isSensor = true;
  for (int i = 0; i < count; ++i) {
    // Dynamic, without gravity: the physics library pairs overlapping sensors only when one of them is dynamic, and
    // the battle's triggers do report each other.
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.gravityScale = 0;
    definition.position.Set(random.Range(-kHalfWidth, kHalfWidth), random.Range(-kHalfHeight, kHalfHeight));
    b2Body* body = _world->world.CreateBody(&definition);
    body->CreateFixture(&fixture);
    _world->bodies.push_back(body);
    _world->velocities.emplace_back(random.Range(-kMaxSpeed, kMaxSpeed), random.Range(-kMaxSpeed, kMaxSpeed));
  }
}

BareSensorField::~BareSensorField() = default;

void BareSensorField::Step() {
  for (size_t i = 0; i < _world->bodies.size(); ++i) {
    b2Body& body = *_world->bodies[i];
    const b2Vec2 position = body.GetPosition();
    // Bounce off the arena's edges, so that the crowd stays as dense as it started.
    b2Vec2& velocity = _world->velocities[i];
    if ((position.x < -kHalfWidth && velocity.x < 0) || (position.x > kHalfWidth && velocity.x > 0)) {
      velocity.x = -velocity.x;
    }
    if ((position.y < -kHalfHeight && velocity.y < 0) || (position.y > kHalfHeight && velocity.y > 0)) {
      velocity.y = -velocity.y;
    }
    body.SetLinearVelocity(velocity);
  }
  _world->world.Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);
}

int BareSensorField::TouchingPairs() const {
  int touching = 0;
  for (const b2Contact* contact = _world->world.GetContactList(); contact; contact = contact->GetNext()) {
    touching += contact->IsTouching() ? 1 : 0;
  }
  return touching;
}

}  // namespace velmarsk
