/*
 * Builds small scenes from template strings, runs them for frames or seconds, and compares the
 * motion with figures worked out by hand. The numbers rest on a step of 0.02 seconds and, where a
 * test sets no gravity, on a downward pull of about 9.8. In the strings from Heard, "[" marks a
 * contact that begins and "]" one that ends. Reading empties the record, so a later empty string
 * means that nothing new was heard.
 */
#include "Engine/Physics/PhysicsTest.h"

namespace velmarsk {
namespace {

using RigidBodyTest = PhysicsTest;

constexpr std::string_view kFloor = R"(<BoxCollider dimensions="40 2" offset="0 -1"/>)";
constexpr std::string_view kCrate = R"(<RigidBody/><BoxCollider dimensions="2"/>)";

// Each ground has its surface at y = 0, so the car, two units high, rests at y = 1. The chain
// repeats a point and the polygon is a concave trough, and both must carry the car as the plain
// box does.
TEST_F(RigidBodyTest, ACompoundBodyLandsOnEachKindOfGroundAndStaysInContactThroughFlips) {
  for (const std::string_view inside : {
           kFloor,
           std::string_view(R"(<ChainCollider points="-9 0, 0 0, 0 0, 9 0"/>)"),
           std::string_view(
               R"(<RigidBody kind="static"/><PolygonCollider points="-9 5, -8 0, 8 0, 9 5, 9 -2, -9 -2"/>)"),
       }) {
    SCOPED_TRACE(inside);
    const auto ground = Put("Ground", {0, 0}, inside, "Enemy");
    const auto car = Put("Car", {0, 6}, R"(<RigidBody/><BoxCollider name="Hull" layer="Bullet" dimensions="4 2"/>)");
    const auto ghost = Put("Ghost", {5, 3}, kCrate, "Enemy");
    RunSeconds(3);
    EXPECT_NEAR(car->Position().y, 1, 0.03f);
    // Ghost and ground share the layer Enemy and do not collide, so the ghost drops through.
    EXPECT_LT(ghost->Position().y, -10);
    EXPECT_EQ(Heard(car), "[Ground");
    EXPECT_EQ(Heard(ground), "[Hull");
    // The fall from y = 6 to y = 1 ends at sqrt(2 * 9.8 * 5) = 9.9.
    EXPECT_NEAR(car->GetComponent<Ear>()->impact.y, 9.9f, 0.3f);

    // Car and grounds are symmetric about x = 0, so a flip leaves them in place and only reverses
    // their winding. That must neither end the contact nor tell it again.
    for (const Ref<GameObject> flipped : {car, ground}) {
      flipped->SetLocalScale(Vec3(-1, 1, 1));
      RunSeconds(1);
    }
    EXPECT_NEAR(car->Position().y, 1, 0.03f);
    EXPECT_EQ(Heard(car), "");

    ground->SetLayer(Layer());
    RunSeconds(1);
    EXPECT_EQ(Heard(car), "]Ground");
    EXPECT_LT(car->Position().y, -2);
    for (const Ref<GameObject> object : {ground, car, ghost}) {
      object->Destroy();
    }
  }
}

TEST_F(RigidBodyTest, ForcesImpulsesAndDampingGiveTheTextbookMotion) {
  const auto object = Put("Crate", {0, 0}, R"(<RigidBody mass="4" gravityScale="0.5"/><BoxCollider dimensions="3"/>)");
  const auto body = object->GetComponent<RigidBody>();
  Physics::SetGravity({0, -20});
  // The impulse gives 8 / 4 = 2 and the force, which lasts one step, 200 / 4 * 0.02 = 1, together
  // 3. The torque gives 300 / 6 * 0.02 = 1 radian per second.
  body->ApplyImpulse({8, 0});
  body->ApplyForce({200, 0});
  body->ApplyTorque(300);  // The inertia is 4 * (9 + 9) / 12 = 6.
  RunSeconds(1);
  EXPECT_THAT(body->Velocity(), IsAt(3, -10));
  EXPECT_NEAR(object->Position().x, 3, 1e-3f);
  EXPECT_NEAR(body->AngularVelocity(), kRadiansToDegrees, 1e-2f);
  EXPECT_NEAR(object->Rotation(), kRadiansToDegrees, 1e-2f);

  // A body out of the simulation does not fall but keeps its velocity of (3, -10). One damped step
  // then divides that by 1 + 50 * 0.02 = 2, and the move already uses the new velocity: 1.5 * 0.02
  // = 0.03.
  body->SetSimulated(false);
  object->SetPosition(Vec2(100, 0));
  RunSeconds(1);
  body->SetSimulated(true);
  body->SetGravityScale(0);
  body->SetDamping(50);
  RunFrames();
  EXPECT_THAT(body->Velocity(), IsAt(1.5f, -5));
  EXPECT_THAT(object->Position(), IsAt(100.03f, -0.1f));

  // Reactivating starts the body from rest, so it no longer drifts.
  object->SetActive(false);
  object->SetActive(true);
  RunFrames();
  EXPECT_THAT(object->Position(), IsAt(100.03f, -0.1f));
}

TEST_F(RigidBodyTest, ABodyTurnsAboutItsCentreOfMass) {
  const auto object = Put("Crate", {0, 0}, R"(<RigidBody gravityScale="0"/><CircleCollider offset="1 0"/>)");
  const auto body = object->GetComponent<RigidBody>();
  object->SetLocalScale(Vec3(-2, 2, 1));
  EXPECT_THAT(body->CenterOfMass(), IsAt(-2, 0));
  // The mirrored scale puts the circle's centre at (-2, 0), and this lowers the centre of mass to
  // (-2, -1). Half a turn about that point takes the origin to (-4, -2).
  body->SetCenterOfMass(body->CenterOfMass() + Vec2(0, -1));
  body->SetAngularVelocity(180);
  RunSeconds(1);
  EXPECT_THAT(object->Position(), IsAt(-4, -2));
}

TEST_F(RigidBodyTest, NestedBodiesMoveByThemselvesOrRideAlong) {
  Physics::SetGravity({0, 0});
  const auto car = Put("Car", {0, 0}, R"(<RigidBody/>
      <RigidBody name="Wheel"/><RigidBody name="Rider" kind="kinematic"/>)");
  car->GetComponent<RigidBody>()->SetVelocity({5, 0});
  car->Find("Wheel")->GetComponent<RigidBody>()->SetVelocity({0, 1});
  RunSeconds(1);
  // The dynamic Wheel follows its own velocity and not its parent, while the kinematic Rider is
  // carried along.
  EXPECT_THAT(car->Find("Wheel")->Position(), IsAt(0, 1));
  EXPECT_THAT(car->Find("Rider")->Position(), IsAt(5, 0));
}

TEST_F(RigidBodyTest, ARestingBodyNoticesWhatChangesAroundIt) {
  const auto floor = Put("Floor", {0, 0}, kFloor);
  const auto crate = Put("Crate", {0, 1}, kCrate);
  RunSeconds(2);
  floor->SetPosition(Vec2(0, -2));
  RunSeconds(2);
  EXPECT_NEAR(crate->Position().y, -1, 0.03f);

  const auto pusher = Put("Pusher", {-2, -0.9f}, R"(<RigidBody kind="kinematic"/><BoxCollider dimensions="2"/>)");
  // Fifty moves of 0.02 bring the pusher's right side from x = -1 to 0, so the crate, one unit
  // from centre to side, ends a little beyond 1.
  for (int step = 0; step < 50; ++step) {
    pusher->GetComponent<RigidBody>()->MoveTo(Vec2(pusher->Position()) + Vec2(0.02f, 0));
    RunFrames();
  }
  RunSeconds(2);
  EXPECT_THAT(pusher->Position(), IsAt(-1, -0.9f));
  EXPECT_NEAR(crate->Position().x, 1.1f, 0.1f);

  // Without its body the crate is an obstacle like any other.
  crate->GetComponent<RigidBody>()->Destroy();
  floor->Destroy();
  const auto top = Put("Top", {1.5f, 2}, kCrate);
  RunSeconds(2);
  EXPECT_NEAR(top->Position().y, 1, 0.06f);
}

TEST_F(RigidBodyTest, BadTemplatesAndNumbersAreRefused) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"(<CircleCollider name="Bad" radius="0"/>)", "radius"},
      {R"(<BoxCollider name="Bad" dimensions="1 -1"/>)", "dimensions"},
      {R"(<PolygonCollider name="Bad"/>)", "no area"},
      {R"(<PolygonCollider name="Bad" points="0 0, 1 1, 2 2"/>)", "no area"},
      {R"(<PolygonCollider name="Bad" points="0 0, 2 2, 2 0, 0 1"/>)", "crosses itself"},
      {R"(<ChainCollider name="Bad" points="1 1, 1 1"/>)", "two different points"},
      {R"(<RigidBody name="Bad" mass="0"/>)", "mass"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT(ErrorOf([&] { Put("", {0, 0}, bad.first); }), AllOf(HasSubstr("Bad"), HasSubstr(bad.second)));
  }

  const auto body = Put("Crate", {0, 0}, kCrate)->GetComponent<RigidBody>();
  EXPECT_THROW(body->SetVelocity({kNaN, 0}), Error);
  EXPECT_THROW(body->ApplyForce({0, kInfinity}), Error);
  // 3e38 is still a finite float, so testing the argument for infinity and NaN alone would let it
  // through.
  EXPECT_THROW(body->ApplyImpulse({3e38f, 0}), Error);
  EXPECT_THROW(Physics::SetGravity({0, kNaN}), Error);
}

TEST_F(RigidBodyTest, NoPlacementUpsetsTheSimulation) {
  Put("Floor", {0, 0}, kFloor);
  Put("Bystander", {0, 1}, kCrate);
  const auto object = Put("Victim", {0, 2}, R"(<RigidBody/><CircleCollider radius="0.01" offset="900 0"/>
      <BoxCollider name="Box"/><PolygonCollider points="-1 -1, 0 0, 1 -1, 0 1"/><ChainCollider points="0 0, 1 0"/>)");
  // Each value is undone before the next, so that it meets an otherwise ordinary transform, once
  // on the body's object and once on a child collider.
  for (const float value : {0.0f, 1e-30f, 1e-3f, 0.011f, -1.0f, 1e4f, 1e30f, kInfinity, kNaN}) {
    for (const Ref<GameObject> part : {object, object->Find("Box")}) {
      for (const Vec3& scale : {Vec3(value), Vec3(1, value, 1), Vec3(1)}) {
        part->SetLocalScale(scale);
        RunFrames(2);
      }
      part->SetLocalPosition(Vec2(value));
      RunFrames(2);
      part->SetLocalPosition(Vec3(0));
      part->SetLocalRotation(value);
      RunFrames(2);
      part->SetLocalRotation(0);
    }
  }

  object->SetPosition(Vec3(0, 500, 0));
  // The placements before may have left any velocity. From rest, 50 steps that change the speed
  // first fall 9.8 * 0.02 * 0.02 * (1 + ... + 50) = 5.0.
  object->GetComponent<RigidBody>()->SetVelocity({0, 0});
  object->GetComponent<RigidBody>()->SetAngularVelocity(0);
  RunSeconds(1);
  EXPECT_NEAR(object->Position().y, 495, 0.1f);
}

}  // namespace
}  // namespace velmarsk

namespace velmarsk {
namespace {

TEST_F(RigidBodyTest, AFrozenWorldHoldsEveryBodyWhereItIsUntilItThaws) {
  const auto falling = Put("Falling", {0, 10}, R"(<RigidBody/><BoxCollider dimensions="1"/>)");
  RunSeconds(0.5f);
  const Vec3 at = falling->Position();
  const Vec2 velocity = falling->GetComponent<RigidBody>()->Velocity();
  Physics::SetFrozen(true);
  RunSeconds(1);
  EXPECT_EQ(falling->Position(), at);
  Physics::SetFrozen(false);
  RunFrames();
  // The body must go on with the speed it had; starting again from rest, it would be slower than
  // before the freeze.
  EXPECT_LT(falling->GetComponent<RigidBody>()->Velocity().y, velocity.y);
  EXPECT_LT(falling->Position().y, at.y);
}

}  // namespace
}  // namespace velmarsk
