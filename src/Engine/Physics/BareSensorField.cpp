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
    b2BodyDef definition;
    definition.type = b2_kinematicBody;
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
    b2Vec2 position = body.GetPosition() + Time::kFixedStep * _world->velocities[i];
    // Bounce off the arena's edges, so that the crowd stays as dense as it started.
    if (position.x < -kHalfWidth || position.x > kHalfWidth) {
      _world->velocities[i].x = -_world->velocities[i].x;
    }
    if (position.y < -kHalfHeight || position.y > kHalfHeight) {
      _world->velocities[i].y = -_world->velocities[i].y;
    }
    body.SetTransform(position, 0);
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
