#include "Engine/Physics/Joint.h"
#include "Engine/Physics/PhysicsTest.h"

namespace velmarsk {
namespace {

/// Counts the joints of its object that tore.
class TearEar : public Component, public JointListener {
 public:
  void WhenJointBroke(Joint& joint) override { torn.push_back(joint.breakForce); }

  std::vector<float> torn;

  TEMPLATE_FIELDS(TearEar, Component)
};

class JointTest : public PhysicsTest {
 protected:
  JointTest() { RegisterComponents<TearEar, HingeJoint, WheelJoint>(); }
};

constexpr std::string_view kFloor = R"(<BoxCollider dimensions="400 2" offset="0 -1"/>)";

TEST_F(JointTest, AHingeKeepsItsAnchorAndItsLimits) {
  // A rod of 4 hangs from the world at its top end, turned hard enough to swing up to the horizontal. The joint takes
  // up the turn about its centre, so only a quarter of it is left for the swing.
  for (const auto& [limits, mostAngle] : {std::pair{"", 88.0f}, std::pair{R"(useLimits="true" lowerAngle="-20"
                                                                          upperAngle="20")",
                                                                          20.0f}}) {
    SCOPED_TRACE(limits);
    const auto rod = Put("Rod", {0, 0},
                         fmt::format(R"(<RigidBody mass="1"/><BoxCollider dimensions="0.2 4" offset="0 -2"/>
                                                       <HingeJoint {}/>)",
                                     limits));
    rod->GetComponent<RigidBody>()->SetAngularVelocity(4 * 155);
    float highest = 0;
    for (int frame = 0; frame < 100; ++frame) {
      RunFrames();
      EXPECT_NEAR(glm::length(rod->ToWorld({0, 0})), 0, 0.02f);
      highest = std::max(highest, std::abs(rod->Rotation()));
    }
    EXPECT_GT(highest, mostAngle - 4);
    EXPECT_LT(highest, mostAngle + 2);
    rod->Destroy();
  }
}

TEST_F(JointTest, AJointTearsAboveItsBreakForceOnceAndTellsItsObject) {
  // Two weights of 2 hang from the world; only the weak hinge gives way under 2 × 9.81.
  const auto weak =
      Put("Weak", {0, 0}, R"(<RigidBody mass="2"/><BoxCollider dimensions="1"/><HingeJoint breakForce="15"/>
                                           <TearEar/>)");
  const auto strong = Put("Strong", {5, 0}, R"(<RigidBody mass="2"/><BoxCollider dimensions="1"/>
                                               <HingeJoint breakForce="25"/><TearEar/>)");
  RunSeconds(1);
  EXPECT_LT(weak->Position().y, -4);
  EXPECT_NEAR(strong->Position().y, 0, 0.01f);
  EXPECT_TRUE(weak->GetComponent<HingeJoint>()->IsBroken());
  EXPECT_EQ(weak->GetComponent<TearEar>()->torn, std::vector<float>{15});
  EXPECT_TRUE(strong->GetComponent<TearEar>()->torn.empty());
  EXPECT_NEAR(strong->GetComponent<HingeJoint>()->ReactionForce().y, 19.62f, 0.1f);

  // Enabled again, it takes hold anew where the weight is now.
  weak->GetComponent<RigidBody>()->SetVelocity({0, 0});
  weak->GetComponent<HingeJoint>()->breakForce = kInfinity;
  weak->GetComponent<HingeJoint>()->SetEnabled(false);
  weak->GetComponent<HingeJoint>()->SetEnabled(true);
  const float held = weak->Position().y;
  RunSeconds(1);
  EXPECT_NEAR(weak->Position().y, held, 0.05f);
}

TEST_F(JointTest, AJointToABodyWaitsWhileThatBodyIsAwayAndNeverFallsBackOnTheWorld) {
  const auto anchor = Put("Anchor", {0, 0}, R"(<RigidBody kind="static"/><CircleCollider radius="0.5"/>)");
  const auto weight = Put("Weight", {0, -2}, R"(<RigidBody/><CircleCollider radius="0.5"/>
                                                <HingeJoint anchor="0 2"/>)");
  weight->GetComponent<HingeJoint>()->connectedBody = anchor->GetComponent<RigidBody>();
  RunSeconds(1);
  EXPECT_THAT(weight->Position(), IsAt(0, -2));

  anchor->SetActive(false);
  RunSeconds(0.5f);
  EXPECT_LT(weight->Position().y, -2.5f);
  anchor->SetPosition(Vec2(0, weight->Position().y + 2));
  anchor->SetActive(true);
  const float rejoined = weight->Position().y;
  RunSeconds(1);
  EXPECT_NEAR(weight->Position().y, rejoined, 0.05f);

  anchor->Destroy();
  RunSeconds(0.5f);
  EXPECT_LT(weight->Position().y, rejoined - 0.5f);
}

TEST_F(JointTest, WheelsOnSpringsCarryAChassisThatSagsAndTheirMotorsDriveIt) {
  Put("Floor", {0, 0}, kFloor);
  const auto car = Put("Car", {0, 2}, R"(<RigidBody mass="10"/><BoxCollider dimensions="4 1"/>)");
  const auto rear = Put("Rear", {-1.5f, 0.5f}, R"(<RigidBody mass="1"/><CircleCollider radius="0.5" friction="1"/>
      <WheelJoint frequency="3" useMotor="true" motorSpeed="-720" maxMotorTorque="100"/>)");
  const auto front = Put("Front", {1.5f, 0.5f}, R"(<RigidBody mass="1"/><CircleCollider radius="0.5" friction="1"/>
      <WheelJoint frequency="3"/>)");
  for (const auto& wheel : {rear, front}) {
    wheel->GetComponent<WheelJoint>()->connectedBody = car->GetComponent<RigidBody>();
  }
  rear->GetComponent<WheelJoint>()->useMotor = false;
  RunSeconds(3);
  // Resting, each spring carries half the chassis and gives by m g / 2 k, with k = m (2 pi f)^2 and m the mass of
  // chassis and wheel in series: 98.1 / (2 * 10 / 11 * 355) = 0.15.
  const float sag = 2 - car->Position().y;
  EXPECT_NEAR(sag, 0.15f, 0.03f);
  EXPECT_NEAR(car->Position().x, 0, 0.05f);
  EXPECT_NEAR(car->Rotation(), 0, 0.5f);

  rear->GetComponent<WheelJoint>()->useMotor = true;
  rear->GetComponent<WheelJoint>()->SetEnabled(false);
  rear->GetComponent<WheelJoint>()->SetEnabled(true);
  RunSeconds(2);
  EXPECT_GT(car->Position().x, 4);
  EXPECT_NEAR(glm::distance(Vec2(rear->Position()), car->ToWorld({-1.5f, -1.5f + sag})), 0, 0.4f);
}

TEST_F(JointTest, BodiesOfOneGroupPassThroughEachOther) {
  Put("Floor", {0, 0}, kFloor);
  const auto lower = Put("Lower", {0, 1}, R"(<RigidBody collisionGroup="3"/><BoxCollider dimensions="2"/>)");
  const auto same = Put("Same", {0, 4}, R"(<RigidBody collisionGroup="3"/><BoxCollider dimensions="2"/>)");
  const auto other = Put("Other", {5, 1}, R"(<RigidBody collisionGroup="4"/><BoxCollider dimensions="2"/>)");
  const auto onOther = Put("OnOther", {5, 4}, R"(<RigidBody collisionGroup="3"/><BoxCollider dimensions="2"/>)");
  RunSeconds(2);
  EXPECT_NEAR(lower->Position().y, 1, 0.05f);
  EXPECT_NEAR(same->Position().y, 1, 0.05f);
  EXPECT_NEAR(other->Position().y, 1, 0.05f);
  EXPECT_NEAR(onOther->Position().y, 3, 0.05f);
}

TEST_F(JointTest, AFastBodyIsNeitherHeldBackNorLetThroughAThinWall) {
  // 150 units a second is 3 a step, beyond the 2 that one Box2D step allows.
  const auto fast = Put("Fast", {0, 0}, R"(<RigidBody gravityScale="0"/><CircleCollider radius="0.25"/>)");
  fast->GetComponent<RigidBody>()->SetVelocity({150, 0});
  RunSeconds(1);
  EXPECT_NEAR(fast->Position().x, 150, 1);

  // A thin dynamic plate, at rest in its path, is struck.
  const auto plate =
      Put("Plate", {200, 0}, R"(<RigidBody gravityScale="0" mass="50"/><BoxCollider dimensions="0.1 4"/>)");
  RunSeconds(1);
  EXPECT_LT(fast->Position().x, plate->Position().x);
  EXPECT_GT(plate->GetComponent<RigidBody>()->Velocity().x, 0.5f);

  // A wheel spinning at 3000 degrees a second keeps turning that fast.
  const auto wheel = Put("Wheel", {0, 50}, R"(<RigidBody gravityScale="0"/><CircleCollider radius="1"/>)");
  wheel->GetComponent<RigidBody>()->SetAngularVelocity(3000);
  RunSeconds(0.5f);
  EXPECT_NEAR(wheel->GetComponent<RigidBody>()->AngularVelocity(), 3000, 1);
}

}  // namespace
}  // namespace velmarsk
