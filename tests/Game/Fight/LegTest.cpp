/*
 * Tests the mimic's legs, from the curve of a single leg to the ring a role keeps around itself.
 * For a single leg, the role is spawned without legs and its logic is handed to the leg's
 * Initialize, so the role's leg count speaks of that leg alone. The ring tests let the role grow,
 * replace and pool its legs, and count them with and without the inactive ones. The last two tests
 * also save pictures to look at.
 */
#include <array>
#include <vector>

#include "Core/Load/LoadManager.h"
#include "Engine/Render/LineStrip.h"
#include "Engine/Render/Screenshot.h"
#include "Engine/Scene/Template.h"
#include "Game/Fight/Mimic/Leg2D.h"
#include "Game/Fight/Mimic/MimicRoleLogic.h"
#include "Game/Tools/UITools.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

class LegTest : public GameTest {
 protected:
  LegTest() { StartFramework(); }

  /// A role whose legs reach far, so that only the test decides when they retract.
  Ref<GameObject> SpawnRole(int legs, float maxLegDistance = 100) {
    return Spawn(fmt::format(R"(<MimicModelBase legPrefab="Prefab/Fight/Role/MimicLeg" numberOfLegs="{}"
        minimumAnchoredLegs="0" minLegLifetime="100" maxLegLifetime="100" maxLegDistance="{}"/>)",
                             legs, maxLegDistance));
  }

  // Without the inactive legs this counts those in use; with them it counts the pooled ones too.
  // Comparing both tells a reused leg from a newly made one.
  static std::vector<Ref<MimicLegBase>> Legs(const Ref<GameObject>& role, Inactive inactive = Inactive::Skip) {
    return role->GetComponentsInChildren<MimicLegBase>(inactive);
  }
};

TEST_F(LegTest, AGrownLegIsDrawnAlongTheCurveOfItsHandles) {
  const Ref<GameObject> role = SpawnRole(0);
  const Ref<MimicRoleLogic> legs = UITools::GetComponentLogic<MimicRoleLogic>(role);
  RunFrames();
  // No wobble and no tip offset: the handles are (0 0), (0.8 0.5), (1.6 1), (2.2 0.7625), (2.8 0.525),
  // (3.4 0.2875), (4 0.05) and the foot (4 0).
  const Ref<GameObject> legObject = Spawn(R"(<MimicLegBase legMinHeight="1" legMaxHeight="1"
      handleOffsetMinRadius="0" handleOffsetMaxRadius="0" finalFootDistance="0">
    <LineStrip name="legLine" worldSpace="true"/></MimicLegBase>)");
  const Ref<Leg2D> leg = UITools::GetComponentLogic<Leg2D>(legObject);
  leg->Initialize(Vec3(4, 0, 0), 4, 100, 1000, legs, 100);
  RunFrames();

  // This is a reference to the line's own points, not a copy, so the check after the role has
  // moved sees the same vector emptied.
  const std::vector<Vec2>& points = legObject->Find("legLine")->GetComponent<LineStrip>()->points;
  ASSERT_EQ(points.size(), 4u) << "a whole leg shows its first four samples of four";
  // The samples lie at t = 0, 1/4, 2/4 and 3/4. None lies at t = 1, so the line ends at x = 3.47,
  // short of the foot at 4.
  EXPECT_THAT(points[0], IsAt(0, 0));
  EXPECT_THAT(points[1], IsAt(1.33428f, 0.63279f));
  EXPECT_THAT(points[2], IsAt(2.48125f, 0.59336f));
  EXPECT_THAT(points[3], IsAt(3.46963f, 0.25212f));
  EXPECT_EQ(legs->DeployerLeg(), 1);

  // The role is now 196 away from the foot at x = 4, far beyond the 100 that the leg may span.
  role->SetPosition(Vec2(200, 0));
  RunFrames(2);
  EXPECT_TRUE(points.empty()) << "left behind, it retracts at once and is cleared";
  EXPECT_FALSE(legObject->IsActiveInHierarchy());
  EXPECT_EQ(legs->DeployerLeg(), 0);
}

TEST_F(LegTest, EverySampleIsTheConstructionAtItsParameterToTheBit) {
  const Ref<GameObject> role = SpawnRole(0);
  const Ref<MimicRoleLogic> legs = UITools::GetComponentLogic<MimicRoleLogic>(role);
  RunFrames();
  const Ref<GameObject> legObject = Spawn(R"(<MimicLegBase legMinHeight="1" legMaxHeight="1"
      handleOffsetMinRadius="0" handleOffsetMaxRadius="0" finalFootDistance="0">
    <LineStrip name="legLine" worldSpace="true"/></MimicLegBase>)");
  const Ref<Leg2D> leg = UITools::GetComponentLogic<Leg2D>(legObject);
  constexpr int kResolution = 7;  // samples are worked out several at once: this leaves some over
  leg->Initialize(Vec3(4, 0, 0), kResolution, 100, 1000, legs, 100);
  RunFrames();

  // The handles as the leg sets them with no wobble.
  const Vec2 h0(0);
  // The last handle before the foot stands 0.05 above it.
  const Vec2 h6(4, 0.05f);
  // Two fifths of the way give x = 1.6, and the next line lifts the point to 1 above the start.
  // The leg's minimum and maximum height are both 1, so chance has no part in it.
  Vec2 h2 = h0 + (h6 - h0) * 0.4f;
  h2.y = h0.y + 1;
  const std::array<Vec2, Leg2D::_handlesCount> handles{
      h0,        h0 + (h2 - h0) * 0.5f, h2, h2 + (h6 - h2) * 0.25f, h2 + (h6 - h2) * 0.5f, h2 + (h6 - h2) * 0.75f, h6,
      Vec2(4, 0)};
  const std::vector<Vec2>& points = legObject->Find("legLine")->GetComponent<LineStrip>()->points;
  ASSERT_EQ(points.size(), static_cast<size_t>(kResolution));
  for (int i = 0; i < kResolution; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(kResolution);
    std::array<Vec2, Leg2D::_handlesCount> level = handles;
    // This is de Casteljau's construction: each pass blends neighbours and leaves one point fewer,
    // so eight handles take seven passes and level[0] ends as the curve's point. It can work in
    // place, because entry j reads just itself and entry j + 1, which this pass has not yet
    // overwritten.
    for (int size = Leg2D::_handlesCount - 1; size > 0; --size) {
      for (int j = 0; j < size; ++j) {
        level[j] = Lerp(level[j], level[j + 1], t);
      }
    }
    // The comparison is exact, so the same arithmetic in another order, here or in the leg, can
    // fail it by a rounding.
    EXPECT_EQ(points[i].x, level[0].x) << i;
    EXPECT_EQ(points[i].y, level[0].y) << i;
  }
}

TEST_F(LegTest, TheRingRegrowsFromNothingOnceWhenTheRoleStops) {
  const Ref<GameObject> role = SpawnRole(3);
  const Ref<MimicRoleLogic> legs = UITools::GetComponentLogic<MimicRoleLogic>(role);
  RunFrames();
  EXPECT_EQ(Legs(role).size(), 3u);
  RunSeconds(1.5f);
  EXPECT_EQ(legs->DeployerLeg(), 3);

  // The ring resets when the velocity falls from something to zero. Both calls come between two
  // frames, so the reset has happened before any leg is updated.
  legs->SetVelocity(Vec3(1, 0, 0));
  legs->SetVelocity(Vec3(0));
  EXPECT_EQ(Legs(role, Inactive::Include).size(), 3u) << "the new ring reuses the old legs";
  RunFrames();
  EXPECT_EQ(legs->DeployerLeg(), 0) << "reused legs grow from nothing";
  for (const Ref<MimicLegBase>& leg : Legs(role)) {
    // After a single frame a reused leg may show two points at most; more would be left over from
    // its former growth.
    EXPECT_LE(leg->legLine->points.size(), 2u);
  }

  RunSeconds(1.5f);
  // The velocity was zero already, so this call is no stop and the three grown legs stay.
  legs->SetVelocity(Vec3(0));
  EXPECT_EQ(legs->DeployerLeg(), 3) << "standing still longer resets nothing";
}

TEST_F(LegTest, AFootLeftBehindIsReplacedAtItsAngleAndPooled) {
  // The reach is 6 here instead of the default 100, so each jump of 20 below leaves the foot
  // behind.
  const Ref<GameObject> role = SpawnRole(1, 6);
  RunSeconds(1.5f);
  ASSERT_EQ(Legs(role).size(), 1u);

  role->SetPosition(Vec2(20, 0));
  RunSeconds(1.5f);
  EXPECT_EQ(Legs(role).size(), 1u);
  EXPECT_EQ(Legs(role, Inactive::Include).size(), 2u) << "the replacement is new, the old leg pooled";

  role->SetPosition(Vec2(40, 0));
  RunSeconds(1.5f);
  EXPECT_EQ(Legs(role).size(), 1u);
  // The total stays at two: the leg pooled after the first jump is in use again, and the one just
  // left behind has taken its place.
  EXPECT_EQ(Legs(role, Inactive::Include).size(), 2u) << "the next replacement comes from the pool";
}

TEST_F(LegTest, TheMimicWalksOnItsLegs) {
  Spawn(R"(<Camera halfHeight="6" background="#2a1e30"/>)");
  const Ref<GameObject> role =
      Instantiate(LoadManager::Instance().Load<Template>("Prefab/Fight/Role/MimicZombie", kCached));
  const Ref<MimicRoleLogic> legs = UITools::GetComponentLogic<MimicRoleLogic>(role);
  role->SetPosition(Vec2(-6, 0));
  RunSeconds(1);
  TakeScreenshot().SavePng("mimic-standing.png");

  int stepped = 0;
  for (int frame = 0; frame < 150; ++frame) {
    // The test moves the role itself, by 4 units per second of fixed steps, and tells the legs of
    // the movement separately.
    role->SetPosition(role->Position() + Vec3(4 * Time::kFixedStep, 0, 0));
    legs->SetVelocity(Vec3(1, 0, 0));
    const int before = static_cast<int>(Legs(role, Inactive::Include).size());
    RunFrames();
    // Inactive legs are counted as well, so a replacement from the pool adds nothing here; the sum
    // grows when a new leg is made.
    stepped += static_cast<int>(Legs(role, Inactive::Include).size()) - before;
    if (frame == 60 || frame == 75) {
      TakeScreenshot().SavePng(fmt::format("mimic-walking-{}.png", frame));
    }
  }
  EXPECT_GE(Legs(role).size(), 11u) << "the ring stays whole while it walks, besides the legs still retracting";
  EXPECT_GT(stepped, 0) << "feet left behind were replaced";
}

TEST_F(LegTest, EveryCarFitsTheMimicsShell) {
  Spawn(R"(<Camera halfHeight="6" background="#2a1e30"/>)");
  for (int car = 1; car <= 5; ++car) {
    // The five cars stand side by side at x = -8, -4, 0, 4 and 8, each with the body, gun and
    // engine of its own number.
    Spawn(fmt::format(R"(<Skeleton pos="{} 0" scale="0.42" rig="Skeleton/Fight/MimicZombie"
        skins="Body/Body_{}, Gun/Gun_00{}, Engine/Engine_{}" clip="Run"/>)",
                      -8 + 4 * (car - 1), car, car, car));
  }
  RunSeconds(0.3f);
  TakeScreenshot().SavePng("mimic-cars.png");
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace velmarsk
