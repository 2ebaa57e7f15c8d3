/*
 * Places colliders in a scene and asks the physics queries which of them a circle, an area or a
 * ray meets. Shapes and distances are chosen so that a bounding box, a convex hull or a stale
 * position would give a different answer. Results are compared as names strung together, or as the
 * hit of a ray.
 */
#include "Engine/Physics/PhysicsTest.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace velmarsk {
namespace {

using QueryTest = PhysicsTest;

// Joins without sorting, so the order of the result and any duplicate are part of the comparison.
std::string Names(const std::vector<Ref<Collider>>& colliders) {
  std::string names;
  for (const Ref<Collider> collider : colliders) {
    names += collider->Object().Name();
  }
  return names;
}

TEST_F(QueryTest, OverlapsAreExactMaskedOrderedAndSeeThePresent) {
  EXPECT_THAT(Physics::CollidersInCircle({0, 0}, 9), IsEmpty());
  RunFrames();
  // Neither the query nor the frame may have created a physics world while there are no colliders.
  EXPECT_EQ(Registry::Find<PhysicsWorld>(), nullptr);

  const auto a = Put("A", {5, 0}, R"(<CircleCollider radius="1" trigger="true"/>)", "Enemy");
  const auto b = Put("B", {0, 0}, R"(<RigidBody kind="static"/><BoxCollider dimensions="2"/>)");
  // A's edge is 4 away, just within reach. It comes first although B lies at the centre, so the
  // order is not by distance.
  EXPECT_EQ(Names(Physics::CollidersInCircle({0, 0}, 4.1f)), "AB");
  EXPECT_EQ(Names(Physics::CollidersInCircle({0, 0}, kInfinity, Layer::MaskOf({"Enemy"}))), "A");
  EXPECT_EQ(Names(Physics::CollidersInCircle({0.9f, 0.9f}, 0)), "B");
  // B's corner at (1, 1) is 1.414 away, just out of reach, though the bounding boxes overlap.
  EXPECT_EQ(Names(Physics::CollidersInCircle({2, 2}, 1.4f)), "");
  // The corners are given in reverse. This one is 1.13 from A's centre and misses its radius of 1;
  // the next, at 0.85, touches.
  EXPECT_EQ(Names(Physics::CollidersInArea({{9, 9}, {5.8f, 0.8f}})), "");
  EXPECT_EQ(Names(Physics::CollidersInArea({{9, 9}, {5.6f, 0.6f}})), "A");
  EXPECT_EQ(Names(Physics::CollidersInArea({Vec2(-kInfinity), Vec2(kInfinity)})), "AB");
  EXPECT_EQ(Names(Physics::CollidersInArea({{kNaN, -9}, {9, 9}})), "");
  EXPECT_EQ(Names(Physics::CollidersInCircle({0, 0}, kNaN)), "");

  // No frame runs after these changes, so the queries must see them at once. Turned by 45 degrees,
  // B has a side 1 from its centre towards (0.9, 0.9), which is 1.27 away.
  a->SetPosition(Vec2(0, 0));
  b->SetRotation(45);
  EXPECT_EQ(Names(Physics::CollidersInCircle({0.9f, 0.9f}, 0)), "");
  b->GetComponent<RigidBody>()->SetSimulated(false);
  EXPECT_EQ(Names(Physics::CollidersInCircle({0, 0}, 1)), "A");
}

TEST_F(QueryTest, AConcaveOutlineKeepsItsGaps) {
  // A comb with three teeth, clockwise, with a point on a straight stretch and the first one repeated.
  Put("Comb", {0, 0},
      R"(<PolygonCollider points="0 0, 0 3, 1 3, 1 1, 2 1, 2 3, 3 3, 3 1, 4 1, 4 3, 5 3, 5 0, 2 0, 0 0"/>)");
  for (int column = 0; column < 5; ++column) {
    const float x = static_cast<float>(column) + 0.5f;
    const bool isTooth = column % 2 == 0;
    // The gaps are 1 wide and reach down to y = 1, so a circle of 0.4 fits in without touching a
    // tooth.
    EXPECT_EQ(Names(Physics::CollidersInCircle({x, 2}, 0.4f)), isTooth ? "Comb" : "");
    EXPECT_EQ(Names(Physics::CollidersInCircle({x, 0.5f}, 0)), "Comb");
    EXPECT_THAT(Physics::CastRay({x, 9}, {0, -1}, 20).value().point, IsAt(x, isTooth ? 3 : 1));
  }
}

TEST_F(QueryTest, ARayFindsTheNearestColliderThatItDoesNotStartIn) {
  Put("Ground", {0, 0}, R"(<ChainCollider points="-9 0, 0 1, 9 0"/>)");
  Put("Ball", {0, 5}, R"(<CircleCollider radius="1"/>)", "Enemy");
  Put("Own", {0, 10}, R"(<BoxCollider/>)");

  // The ray starts inside Own and passes it over. The ball's top is at y = 6, so the distance is 4
  // whatever the length of the direction.
  const RayHit hit = Physics::CastRay({0, 10}, {0, -3}, kInfinity).value();
  EXPECT_EQ(hit.collider->Object().Name(), "Ball");
  EXPECT_FLOAT_EQ(hit.distance, 4);
  EXPECT_THAT(Physics::CastRay({0, 10}, {0, -1}, 99, Layer::MaskOf({"Default"})).value().point, IsAt(0, 1));

  // Stops 0.1 short of the ball. A zero, infinite or NaN input below gives no hit either.
  EXPECT_FALSE(Physics::CastRay({0, 10}, {0, -1}, 3.9f));
  EXPECT_FALSE(Physics::CastRay({0, 10}, {0, 1}, 99));
  EXPECT_FALSE(Physics::CastRay({0, 10}, {0, 0}, 99));
  EXPECT_FALSE(Physics::CastRay({0, 10}, {0, -kInfinity}, 99));
  EXPECT_FALSE(Physics::CastRay({kNaN, 10}, {0, -1}, 99));
  EXPECT_FALSE(Physics::CastRay({0, 10}, {0, -1}, kNaN));
}

}  // namespace
}  // namespace velmarsk
