/*
 * Puts zombies from the car templates into their limp state and checks the bodies, hinges, blended
 * bones and bleeding that follow. The fixture places a template, lets a few frames pass and
 * applies the ragdoll; the tests then reach a limb's physics object through its bone name. Time is
 * advanced by hand between steps, so what a test sees depends on how many frames or seconds it
 * runs before looking. Switching the ragdoll on must come before bodies are read or the skeleton
 * is moved.
 */
#include "Engine/Animation/Skeleton.h"
#include "Engine/Physics/Colliders.h"
#include "Engine/Physics/Joint.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Render/Particles.h"
#include "Game/Car/CarElementTest.h"
#include "Game/Car/Element/SkeletalMapElementLogic.h"
#include "Game/Car/Element/SkeletonRagdoll2DWithEffect.h"
#include "Game/Car/Element/ZombieBlood.h"

namespace velmarsk {
namespace {

class RagdollTest : public CarElementTest {
 protected:
  /// A zombie of that template gone limp where it stood.
  SkeletonRagdoll2DWithEffect& Limp(std::string_view name, Vec2 position) {
    const Ref<GameObject> zombie = Place(name, position);
    RunFrames(3);
    // The reference outlives the local Ref, so it holds only as long as the scene keeps the
    // zombie.
    SkeletonRagdoll2DWithEffect& ragdoll = *zombie->GetComponent<SkeletonRagdoll2DWithEffect>();
    ragdoll.Apply();
    return ragdoll;
  }

  // Gives null for a bone that got no body, such as "sac", so callers may only dereference the
  // result for limbs known to have one.
  static Ref<GameObject> BodyOf(const SkeletonRagdoll2DWithEffect& ragdoll, std::string_view bone) {
    RigidBody* body = ragdoll.GetRigidBody(bone);
    return body ? Ref<GameObject>(body->Object()) : nullptr;
  }
};

TEST_F(RagdollTest, EachBoneFromTheHipsDownGetsABodyHingedToItsParentsAndLighterDownTheChain) {
  SkeletonRagdoll2DWithEffect& ragdoll = Limp("Zombie3", {0, 0});
  // Eleven limbs below the hips, the throat's sac left to the clip.
  EXPECT_EQ(ragdoll.RigidBodyArray().size(), 11u);
  EXPECT_EQ(ragdoll.GetRigidBody("sac"), nullptr);
  EXPECT_EQ(ragdoll.GetRigidBody("root"), nullptr);
  EXPECT_EQ(ragdoll.RootRigidbody.Get(), ragdoll.GetRigidBody("hip"));
  EXPECT_FALSE(BodyOf(ragdoll, "hip")->GetComponent<HingeJoint>()) << "the start bone hangs free";

  struct Case {
    std::string_view bone;
    std::string_view parent;
    float mass;
  };
  // Mass shrinks to 0.4 of the parent's at each hinge: hip 5, nearThigh 5 x 0.4 = 2, nearShin 2 x
  // 0.4 = 0.8. The 0.32 of farHand is one step further down.
  for (const auto& [bone, parent, mass] :
       {Case{"hip", "", 5}, Case{"nearThigh", "hip", 2}, Case{"nearShin", "nearThigh", 0.8f}, Case{"chest", "hip", 2},
        Case{"head", "chest", 0.8f}, Case{"farHand", "farArm", 0.32f}}) {
    SCOPED_TRACE(bone);
    const Ref<GameObject> body = BodyOf(ragdoll, bone);
    EXPECT_NEAR(body->GetComponent<RigidBody>()->Mass(), mass, 1e-4f);
    EXPECT_EQ(body->GetLayer(), Layer::Named("Debris"));
    EXPECT_TRUE(body->GetComponent<PolygonCollider>()) << "the figure's outline of the limb";
    // Zero would mean no group at all, so the equality below would prove nothing without this
    // check.
    EXPECT_NE(body->GetComponent<RigidBody>()->collisionGroup, 0);
    EXPECT_EQ(body->GetComponent<RigidBody>()->collisionGroup, ragdoll.RootRigidbody->collisionGroup);
    if (!parent.empty()) {
      const Ref<HingeJoint> hinge = body->GetComponent<HingeJoint>();
      ASSERT_TRUE(hinge);
      EXPECT_EQ(hinge->connectedBody.Get(), ragdoll.GetRigidBody(parent));
      EXPECT_TRUE(hinge->useLimits);
      EXPECT_FLOAT_EQ(hinge->lowerAngle, -35);
      EXPECT_FLOAT_EQ(hinge->upperAngle, 35);
      EXPECT_FLOAT_EQ(hinge->breakForce, 10000);
      EXPECT_TRUE(body->GetComponent<ZombieBlood>()->IsBleeding()) << "every limb bleeds as it goes limp";
    }
  }
  // Another ragdoll's limbs meet this one's.
  SkeletonRagdoll2DWithEffect& other = Limp("Zombie1", {5, 0});
  EXPECT_NE(other.RootRigidbody->collisionGroup, ragdoll.RootRigidbody->collisionGroup);
}

TEST_F(RagdollTest, TheBonesFollowTheirBodiesBlendedByMix) {
  // Starting six units up gives the figure room to fall, so that its bodies end well away from
  // where the clip would draw them.
  SkeletonRagdoll2DWithEffect& ragdoll = Limp("Zombie1", {0, 6});
  const Skeleton& figure = *ragdoll.skeleton;
  const int head = *figure.GetRig().FindBone("head");
  RunSeconds(1.5f);
  // Taken while the ragdoll is active and kept to the end, where it shows whether Remove has
  // destroyed the body.
  const Ref<GameObject> headBody = BodyOf(ragdoll, "head");
  // It has fallen onto the road and crumpled; the head's bone sits on the head's body.
  EXPECT_LT(ragdoll.RootRigidbody->Object().Position().y, 2.5f);
  EXPECT_THAT(figure.BoneToWorld(head).origin, IsAt(headBody->Position().x, headBody->Position().y));
  // Either way of taking the angles turns each limb as its body, on this mirrored figure too.
  for (const bool old : {false, true}) {
    SCOPED_TRACE(old ? "old angles" : "angles in the parent's space");
    ragdoll.oldRagdollBehaviour = old;
    // The bones are posed during a frame, so a changed setting shows only after one has run.
    RunFrames();
    for (const std::string_view limb : {"head", "nearShin", "farHand"}) {
      // The bone's drawn direction is the x axis of its world transform, which makes it comparable
      // with the body's rotation in degrees.
      const float drawn = AngleOf(figure.BoneToWorld(*figure.GetRig().FindBone(limb)).x);
      const float turn = drawn - BodyOf(ragdoll, limb)->Rotation();
      // Takes off the nearest whole number of turns before comparing: a difference of 359.8
      // becomes -0.2 and passes, while 180 stays 180 and fails.
      EXPECT_NEAR(turn - 360 * std::round(turn / 360), 0, 0.5f) << limb;
    }
  }

  // With the clip in charge again, the head is back on the standing figure.
  ragdoll.mix = 0;
  RunFrames();
  // The rig's origin in world space gives the height to measure from, so the check does not depend
  // on where the zombie stands.
  const Vec2 standing = figure.RigToWorld().Point(Vec2(0, 0));
  EXPECT_GT(figure.BoneToWorld(head).origin.y, standing.y + 1.5f);

  ragdoll.Remove();
  EXPECT_FALSE(ragdoll.IsActive());
  EXPECT_TRUE(ragdoll.RigidBodyArray().empty());
  // The Ref turns false once its object is gone, so removing the ragdoll takes the limb objects
  // with it.
  EXPECT_FALSE(headBody);
}

TEST_F(RagdollTest, ALimbBleedsAgainWhenItsHingeTears) {
  SkeletonRagdoll2DWithEffect& ragdoll = Limp("Zombie2", {0, 0});
  // Long enough for the bleeding that starts with the limpness to end; otherwise the bleeding seen
  // after the tear could be the first one still running.
  RunSeconds(2);
  const Ref<GameObject> hand = BodyOf(ragdoll, "nearHand");
  ZombieBlood& blood = *hand->GetComponent<ZombieBlood>();
  EXPECT_FALSE(blood.IsBleeding()) << "the first bleeding has stopped";
  // A yank far beyond what the hinge holds.
  hand->GetComponent<RigidBody>()->SetVelocity({0, 1500});
  RunFrames(2);
  // The hinge component stays on the hand after it tears and reports itself broken, so it can
  // still be fetched here.
  EXPECT_TRUE(hand->GetComponent<HingeJoint>()->IsBroken());
  EXPECT_TRUE(blood.IsBleeding());
  EXPECT_TRUE(blood.bloodPS->IsPlaying());
}

TEST_F(RagdollTest, MovingTheSkeletonNeedsAnActiveRagdoll) {
  const Ref<GameObject> zombie = Place("Zombie1", {0, 0});
  RunFrames(2);
  SkeletonRagdoll2DWithEffect& ragdoll = *zombie->GetComponent<SkeletonRagdoll2DWithEffect>();
  // Before Apply the call must leave the figure where it is.
  ragdoll.SetSkeletonPosition({5, 5, 0});
  EXPECT_LT(glm::length(Vec2(zombie->Find("Figure")->Position())), 0.1f) << "it only warns";
  ragdoll.Apply();
  // The hips and the shift are both read before the move, because the call changes the positions
  // they come from.
  const Vec2 hips(ragdoll.RootRigidbody->Object().Position());
  const Vec2 shift = Vec2(5, 5) - Vec2(zombie->Find("Figure")->Position());
  ragdoll.SetSkeletonPosition({5, 5, 0});
  EXPECT_THAT(zombie->Find("Figure")->Position(), IsAt(5, 5));
  // The bodies travel by the same offset as the figure: with the figure at (0, 0) the shift is (5,
  // 5), and hips at (0, 1) would land at (5, 6).
  EXPECT_THAT(ragdoll.RootRigidbody->Object().Position(), IsAt(hips.x + shift.x, hips.y + shift.y));
  // No frame runs between the move and this reading, so gravity has not yet pulled the bodies away
  // from it.
  const Vec3 estimate = ragdoll.EstimatedSkeletonPosition();
  EXPECT_NEAR(estimate.x, 5, 0.05f);
  EXPECT_NEAR(estimate.y, 5, 0.05f);
}

}  // namespace
}  // namespace velmarsk
