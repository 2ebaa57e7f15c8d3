/*
 * Checks the battle's spatial helpers: collider queries into a buffer of the caller, rotation, an
 * area test and hanging a child on a named point. The fixture enters battle 1 first, so a query
 * meets the role and the arena as well as the bodies a test spawns, and expected counts include
 * the role's bite area where a query reaches it. The plain geometry needs no scene and runs
 * without the fixture.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Game/Fight/FightTools.h"
#include "Support/BattleFixture.h"

namespace velmarsk {
namespace {

using FightConst::WeaponTriggerTypeEnum;

class FightToolsTest : public BattleFixture {
 protected:
  FightToolsTest() { EnterBattle(1); }

  static Ref<Collider> ColliderOf(const Ref<GameObject>& body) { return body->GetComponent<Collider>(); }
};

TEST_F(FightToolsTest, TheScreenQueryCoversTheWholeViewAndSkipsMapAndWalls) {
  const Ref<GameObject> low = SpawnBody("Enemy", Vec2(5, -12));
  const Ref<GameObject> high = SpawnBody("Enemy", Vec2(-20, 12));
  SpawnBody("Enemy", Vec2(60, 0));  // Far beyond the right edge.
  SpawnBody("Map", Vec2(0, 0));
  std::vector<Ref<Collider>> buffer(8);
  // The arena's own fence and walls are on "Wall", which no query finds; the role's bite area at the origin is found.
  const int count =
      FightTools::SetOverlapCollidersWithTriggerType(WeaponTriggerTypeEnum::ScreenRange, buffer, Vec3(0), 0, false);
  ASSERT_EQ(count, 3);
  const Ref<Collider> role = Scene::Instance().Find("MimicZombie/DmgRange")->GetComponent<Collider>();
  // The buffer has eight slots, and just the returned count tells how many of the leading ones are
  // hits. Their order is left open.
  EXPECT_THAT(std::vector<Ref<Collider>>(buffer.begin(), buffer.begin() + 3),
              ::testing::UnorderedElementsAre(ColliderOf(low), ColliderOf(high), role));
  // NoTrigger finds nothing, although the role's bite area lies at the very position asked about.
  EXPECT_EQ(FightTools::SetOverlapCollidersWithTriggerType(WeaponTriggerTypeEnum::NoTrigger, buffer, Vec3(0), 9, false),
            0);
}

TEST_F(FightToolsTest, AQueryLeavesNoOlderHitsInTheBufferAndNeverGrowsIt) {
  // Below the role, whose bite area stays out of these circles.
  const Ref<GameObject> near = SpawnBody("Enemy", Vec2(1, -8));
  SpawnBody("Enemy", Vec2(2, -8));
  SpawnBody("Enemy", Vec2(3, -8));
  std::vector<Ref<Collider>> buffer(2);
  // The bodies are 1, 2 and 3 away from the centre, all within 4, but two slots hold two hits.
  EXPECT_EQ(FightTools::SetOverlapColliders(buffer, Vec3(0, -8, 0), 4, false), 2);
  EXPECT_EQ(buffer.size(), 2U);
  // Only the body at distance 1 is in reach now. The second slot still holds a hit of the query
  // before and has to be emptied.
  EXPECT_EQ(FightTools::SetOverlapColliders(buffer, Vec3(0, -8, 0), 1.2f, false), 1);
  EXPECT_EQ(buffer[0], ColliderOf(near));
  EXPECT_FALSE(buffer[1]);
}

TEST(FightToolsGeometryTest, TurnsAndAreas) {
  EXPECT_THAT(FightTools::RotateVector(Vec3(1, 0, 5), 90), IsAt(0, 1));
  EXPECT_EQ(FightTools::RotateVector(Vec3(1, 0, 5), 90).z, 0);
  // The arm from (1 1) to (4 1) points along +x. Turned by 90 degrees it points along +y, and the
  // given length 2 replaces its own 3: (1 1) + (0 2) = (1 3).
  EXPECT_THAT(FightTools::GetRotatedPoint(Vec3(1, 1, 0), Vec3(4, 1, 0), 90, 2), IsAt(1, 3));
  // Both points share x and y, so there is no direction to turn and the first point comes back
  // with its z of 7.
  EXPECT_EQ(FightTools::GetRotatedPoint(Vec3(1, 1, 7), Vec3(1, 1, 0), 45, 3), Vec3(1, 1, 7));
  EXPECT_TRUE(FightTools::IsInArea(Vec2(2, 2), Vec2(0), Vec2(2)));
  EXPECT_FALSE(FightTools::IsInArea(Vec2(2.01f, 1), Vec2(0), Vec2(2)));
}

TEST_F(FightToolsTest, ReferencePointsAreFoundInHierarchyOrderAmongActiveChildren) {
  // Two points share the name. The search goes depth first, so the nested A/gun wins over the
  // direct child that comes after A.
  const Ref<GameObject> parent = Spawn(R"(<Object><Object name="A"><Object name="gun"/></Object>
                                           <Object name="gun"/></Object>)");
  const Ref<GameObject> child = Spawn("<Object/>");
  child->SetLocalScale(3.0f);
  FightTools::AttachToRefPos(parent, child, "gun", Vec3(1, 2, 0));
  EXPECT_EQ(child->Parent(), parent->Find("A/gun"));
  EXPECT_THAT(child->LocalPosition(), IsAt(1, 2));
  EXPECT_EQ(child->LocalScale(), Vec3(1));
  parent->Find("A")->SetActive(false);
  FightTools::AttachToRefPos(parent, child, "gun", Vec3(0));
  EXPECT_EQ(child->Parent(), parent->Find("gun"));
  FightTools::AttachToRefPos(parent, child, "nothing", Vec3(0));
  EXPECT_EQ(child->Parent(), parent);
}

}  // namespace
}  // namespace velmarsk
