/*
 * Puts coins, breakables and zombies into a physics scene, hits them with a ram, a shot or a
 * blast, and checks what each becomes. Place, Ram and Shot come from the shared fixture; the tests
 * then run frames until contact and read the state from the thing's components and logic. A few
 * tests call StartFracture or the strength formulas directly, to check a single step without a
 * collision. The first hit decides the outcome, so several tests strike twice or count bodies to
 * show that later hits change nothing.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Event/EventId.h"
#include "Engine/Base/Random.h"
#include "Engine/Physics/Colliders.h"
#include "Engine/Physics/SpriteFracture.h"
#include "Engine/Physics/TimedDestroyer.h"
#include "Game/Car/CarElementTest.h"
#include "Game/Car/CarManager.h"
#include "Game/Car/Element/NumericalMapElement.h"
#include "Game/Car/Element/SkeletalMapElementLogic.h"
#include "Game/Car/Element/SkeletalMapElementLowBase.h"
#include "Game/Car/Element/SkeletonRagdoll2DWithEffect.h"
#include "Game/Car/Element/SpriteMapElement.h"
#include "Game/Car/Element/SpriteMapElementLow.h"

namespace velmarsk {
namespace {

using MapElementTest = CarElementTest;

// The object must carry a SkeletalMapElementBase with this logic, since neither step is checked
// for null.
SkeletalMapElementLogic& ZombieOf(GameObject& zombie) {
  return *zombie.GetComponent<SkeletalMapElementBase>()->UILogic<SkeletalMapElementLogic>();
}

bool IsShattered(GameObject& element) {
  return element.GetComponent<SpriteFracture>()->IsShattered();
}

TEST_F(MapElementTest, ACoinPaysTwentyFiveOnceAndGoes) {
  const Ref<GameObject> coin = Place("Coin", {10, 1.5f});
  RunFrames();
  // The ram drives through it, and another one after it.
  Ram({4, 1.5f}, {20, 0});
  // It starts 6 units behind the first ram at the same speed, so it reaches the coin's place 0.3 s
  // later, well within the 1.2 s run. A second payment would make the sum 50.
  Ram({-2, 1.5f}, {20, 0});
  RunSeconds(1.2f);
  EXPECT_EQ(CarManager::Instance().GetCarNumerical(), 25);
  // The Ref turns false once its object has been destroyed.
  EXPECT_FALSE(coin);
}

TEST_F(MapElementTest, TheFirstHitIsTheOnlyOneAndSetsTheWayTheCorpseFlies) {
  // A shot throws the corpse along the zombie's own right, a ram along its own: this one comes from the right,
  // turned about, so a ram that counted would throw the corpse to the left.
  for (const bool shotFirst : {true, false}) {
    SCOPED_TRACE(shotFirst ? "shot, then ram" : "ram alone");
    const Ref<GameObject> zombie = Place("Zombie1", {0, 0});
    RunFrames(5);
    const Ref<GameObject> shot = shotFirst ? Shot({-3, 1.5f}, {30, 0}) : nullptr;
    const Ref<GameObject> ram = Ram({4, 1.5f}, {-15, 0}, 180);
    // At 0.02 s a frame this is 0.24 s. The shot needs about 0.1 s for its 3 units, so it lands
    // before the ram, which covers 3.6 of its 4 units in that time.
    RunFrames(12);
    SkeletalMapElementLogic& logic = ZombieOf(*zombie);
    ASSERT_TRUE(logic.IsRagdoll());
    const Vec2 flight = zombie->GetComponent<SkeletonRagdoll2DWithEffect>()->RootRigidbody->Velocity();
    EXPECT_EQ(flight.x > 0, shotFirst) << flight.x;
    EXPECT_EQ(flight.y > 0, shotFirst) << "the turn lifts it along its right, and presses it down along the ram's";
    // Cleared away so that nothing from this round can hit the next zombie; the shot is null in
    // the round with the ram alone.
    for (const Ref<GameObject>& thing : {zombie, shot, ram}) {
      if (thing) {
        thing->Destroy();
      }
    }
    RunFrames();
  }
}

TEST_F(MapElementTest, EachBreakableBreaksAtTheFirstHitOfTheCarOrOfAShot) {
  for (const std::string_view name : {"Sign", "Barrel", "Crate", "Zombie2"}) {
    for (const bool shot : {false, true}) {
      SCOPED_TRACE(fmt::format("{} by {}", name, shot ? "a shot" : "the car"));
      const Ref<GameObject> thing = Place(name, {0, 0});
      RunFrames(3);
      const Ref<GameObject> hitter = shot ? Shot({-4, 1}, {30, 0}) : Ram({-4, 1.5f}, {20, 0});
      // 0.3 s, enough for the car to cover 6 units and the shot 9, both starting 4 away.
      RunFrames(15);
      EXPECT_TRUE(thing->GetComponent<MapElementBase>()->IsTriggered());
      // The things are built from different components, so each check applies only where its
      // component is present.
      if (const Ref<SpriteFracture> fracture = thing->GetComponent<SpriteFracture>()) {
        EXPECT_TRUE(fracture->IsShattered());
      }
      if (const Ref<SpriteMapElementLowBase> crate = thing->GetComponent<SpriteMapElementLowBase>()) {
        EXPECT_TRUE(crate->obstacleParts[0]->Object().IsActiveSelf());
      }
      if (thing->GetComponent<SkeletalMapElementBase>()) {
        EXPECT_TRUE(ZombieOf(*thing).IsRagdoll());
      }
      thing->Destroy();
      hitter->Destroy();
      RunFrames();
    }
  }
}

TEST_F(MapElementTest, HarderBlowsThrowInHigherBands) {
  struct Case {
    float speed;
    float least;
    float most;
  };
  // Each band is the speed plus a drawn push: 5000 to 5999 below 10, 10000 to 11999 at 10 and
  // 19.5, and 13000 to 16999 at 25. For 9.9 that gives 5009.9 to 6008.9. A speed of exactly 10
  // already belongs to the higher band.
  for (const auto& [speed, least, most] : {Case{9.9f, 5009.9f, 6008.9f}, Case{10, 10010, 12009},
                                           Case{19.5f, 10019.5f, 12018.5f}, Case{25, 13025, 17024}}) {
    SCOPED_TRACE(speed);
    // The fixed seed makes the 2000 draws the same in every run.
    Random random(7);
    float lowest = INFINITY;
    float highest = 0;
    for (int draw = 0; draw < 2000; ++draw) {
      const float push = SkeletalMapElementLogic::PushStrength(speed, random);
      lowest = std::min(lowest, push);
      highest = std::max(highest, push);
    }
    EXPECT_GE(lowest, least);
    EXPECT_LE(highest, most);
    EXPECT_GT(highest - lowest, (most - least) * 0.9f) << "the whole band is drawn from";
  }
}

TEST_F(MapElementTest, ZombiesShuffleTowardsTheStartFacingItAndStandStillWhileTheRunIsPaused) {
  // The spawn point of a run without a stage is the origin.
  for (const float start : {12.0f, -12.0f}) {
    SCOPED_TRACE(start);
    const Ref<GameObject> zombie = Place("Zombie1", {start, 0});
    RunSeconds(3);
    const float walked = zombie->Position().x - start;
    EXPECT_GT(std::abs(walked), 1.2f) << "it steps only in part of its walk, at 1.2 units a second";
    // 3 s of unbroken walking at 1.2 units a second would make 3.6.
    EXPECT_LT(std::abs(walked), 3.6f);
    EXPECT_EQ(walked > 0, start < 0);
    EXPECT_EQ(zombie->Find("Figure")->LocalScale().x < 0, start < 0) << "one coming from the left is mirrored";

    EventCenter::Instance().Emit<bool>(EventId::PauseCar, true);
    const float paused = zombie->Position().x;
    RunSeconds(1.5f);
    EXPECT_NEAR(zombie->Position().x, paused, 0.05f);
    // The pause must be lifted before the zombie can be seen to walk on, and before the next round
    // starts.
    EventCenter::Instance().Emit<bool>(EventId::PauseCar, false);
    RunSeconds(1.5f);
    EXPECT_GT(std::abs(zombie->Position().x - paused), 0.3f);
    zombie->Destroy();
  }
}

TEST_F(MapElementTest, AZombieDiesOnceAndBecomesARagdoll) {
  const Ref<GameObject> zombie = Place("Zombie1", {0, 0});
  RunFrames(5);
  SkeletalMapElementLogic& logic = ZombieOf(*zombie);
  logic.StartFracture({0, 1}, 5);
  const auto* ragdoll = zombie->GetComponent<SkeletonRagdoll2DWithEffect>().Get();
  // Counted after the first death, so bodies added by a second one would show.
  const size_t bodies = ragdoll->RigidBodyArray().size();
  logic.StartFracture({1, 0}, 30);
  EXPECT_TRUE(logic.IsZombieDead());
  EXPECT_EQ(ragdoll->RigidBodyArray().size(), bodies) << "a second death builds no second ragdoll";
  EXPECT_FALSE(zombie->GetComponent<SkeletalMapElementBase>()->rb) << "its own body is gone";
  EXPECT_TRUE(zombie->GetComponent<TimedDestroyer>()->IsEnabled());
  // The destroyer was enabled by the death, so the corpse must be gone within these 4.1 s.
  RunSeconds(4.1f);
  EXPECT_FALSE(zombie) << "the destroyer clears it away";
}

// The barrel stands at the centre with a sign and a crate 4 units away, and a zombie and a second
// barrel at 6.5, all within the blast. The zombie at 20 is out of reach.
TEST_F(MapElementTest, AnExplosionBreaksAndKillsWhatIsNearOnceAndSparesTheRest) {
  const Ref<GameObject> barrel = Place("Barrel", {0, 0});
  const Ref<GameObject> sign = Place("Sign", {-4, 0});
  const Ref<GameObject> crate = Place("Crate", {4, 0});
  const Ref<GameObject> near = Place("Zombie2", {-6.5f, 0});
  const Ref<GameObject> far = Place("Zombie3", {20, 0});
  const Ref<GameObject> other = Place("Barrel", {6.5f, 0});
  RunFrames(5);
  // From above, so that it meets the barrel first.
  Ram({0, 5}, {0, -25});
  // The ram falls at most about 3 units in these 0.12 s, so it strikes the barrel's top and has no
  // time to touch the others.
  RunFrames(6);

  EXPECT_TRUE(barrel->Find("Blast")->IsActiveSelf());
  EXPECT_TRUE(IsShattered(*barrel));
  EXPECT_TRUE(IsShattered(*sign));
  EXPECT_TRUE(crate->GetComponent<SpriteMapElementLowBase>()->IsTriggered());
  EXPECT_TRUE(ZombieOf(*near).IsZombieDead());
  EXPECT_FALSE(ZombieOf(*far).IsZombieDead());
  EXPECT_TRUE(IsShattered(*other)) << "another explosive breaks";
  EXPECT_FALSE(other->Find("Blast")->IsActiveSelf()) << "but does not go off";
  // Each was broken once: the destroyers count from the blast, so all go together.
  RunSeconds(2.9f);
  EXPECT_TRUE(barrel);
  EXPECT_TRUE(sign);
  // In all, 3.02 s after the ram was launched everything is still there, and by 3.32 s it is gone.
  // A second break that restarted a timer could push one of them past that.
  RunSeconds(0.3f);
  EXPECT_FALSE(barrel);
  EXPECT_FALSE(sign);
  EXPECT_FALSE(other);
}

TEST_F(MapElementTest, ACrateThrowsItsBoardsHarderTheSlowerItWas) {
  struct Case {
    float speed;
    float factor;
  };
  // The factor does not simply fall with speed: 0.1 gets the same 1 as 3, while the strongest
  // throw, 2, belongs to 0.4 and 0.5.
  for (const auto& [speed, factor] :
       {Case{0.1f, 1}, Case{0.4f, 2}, Case{0.5f, 2}, Case{0.75f, 1.2f}, Case{1, 1.2f}, Case{3, 1}}) {
    EXPECT_FLOAT_EQ(SpriteMapElementLowLogic::ThrowFactor(speed), factor) << speed;
  }

  const Ref<GameObject> crate = Place("Crate", {0, 8});
  RunFrames(2);
  const Ref<SpriteMapElementLowBase> view = crate->GetComponent<SpriteMapElementLowBase>();
  // Replaces any speed gained in falling. No frame runs before the fracture, so the boards take
  // over exactly 0.4 sideways and nothing upwards or downwards.
  view->rb2D->SetVelocity({0.4f, 0});
  view->UILogic<SpriteMapElementLowLogic>()->StartFracture();
  ASSERT_EQ(view->obstacleParts.size(), 4u);
  for (const Ref<ObstaclePart>& part : view->obstacleParts) {
    EXPECT_TRUE(part->Object().IsActiveSelf());
    const Vec2 velocity = part->rb2D->Velocity();
    EXPECT_NEAR(velocity.y, 0, 1e-4f);
    // 0.4 times its factor 2 is 0.8, and each board draws a spread of 0.85 to 1.8 on that, so
    // speeds run from 0.68 to 1.44.
    EXPECT_GE(velocity.x, 0.8f * 0.85f - 1e-4f);
    EXPECT_LE(velocity.x, 0.8f * 1.8f + 1e-4f);
  }
  // The broken crate stays in the scene, so it is fixed in place and its collider switched off; it
  // can then neither fall nor block the road.
  EXPECT_EQ(view->rb2D->GetKind(), RigidBody::Kind::Static);
  EXPECT_FALSE(view->boxColl2D->IsEnabled());
}

TEST_F(MapElementTest, ASelfResettingCrateBreaksOnTheCarOrAHardBlowAndComesBackWhole) {
  const Ref<GameObject> crate = Place("CrateLoop", {0, 0});
  RunFrames(5);
  const Ref<SkeletalMapElementLowBase> loop = crate->GetComponent<SkeletalMapElementLowBase>();
  // The limit may differ from crate to crate, so the test checks its range and not one value.
  EXPECT_GE(loop->brakeForce, 3);
  EXPECT_LT(loop->brakeForce, 7.0001f);
  // A slow nudge from something that is not the car leaves it whole.
  const Ref<GameObject> pebble = Spawn(R"(<Object name="Pebble" layer="CarMapItem" pos="-3 1">
      <RigidBody mass="1" gravityScale="0"/><CircleCollider radius="0.4"/></Object>)");
  // With a mass of 1, speed and momentum are both 1.5, under the least limit of 3, so the crate
  // must hold whatever limit it has.
  Launch(*pebble, {1.5f, 0});
  RunSeconds(1.5f);
  EXPECT_FALSE(loop->IsDestroyed());

  Ram({-5, 1}, {12, 0});
  RunFrames(30);
  EXPECT_TRUE(loop->IsDestroyed());
  EXPECT_TRUE(loop->obstacleParts[0]->Object().IsActiveSelf());
  RunSeconds(3);
  // Its boards have all gone: it is whole again, and out of the road.
  EXPECT_FALSE(crate->IsActiveSelf());
  // The reset undoes the break step by step: the collider is on again, the body is dynamic, and
  // the boards are hidden and back at their starting places. The object is only switched off, not
  // destroyed, so it can be used again.
  EXPECT_TRUE(loop->boxColl2D->IsEnabled());
  EXPECT_EQ(loop->rb2D->GetKind(), RigidBody::Kind::Dynamic);
  EXPECT_FALSE(loop->obstacleParts[0]->Object().IsActiveSelf());
  EXPECT_THAT(loop->obstacleParts[0]->Object().LocalPosition(), IsAt(-0.52f, 1.57f));
}

}  // namespace
}  // namespace velmarsk
