/*
 * Checks where the arena and the camera stand once a battle has started, and that a new battle can
 * follow a released one. The arena is measured by its first renderer and shifted sideways by its
 * width, while the camera takes half the floor's height as its half height. The tests enter a
 * battle and read the outcome from the map rectangle, the main camera and the scene.
 */
#include "Core/Event/EventCenter.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Game/Fight/FightManager.h"
#include "Support/BattleFixture.h"

namespace velmarsk {
namespace {

class ArenaTest : public BattleFixture {};

TEST_F(ArenaTest, TheArenaFillsTheViewFromItsLeftEdgeAndTheBattleRuns) {
  std::vector<bool> broadcasts;
  // The listener has to be in place before EnterBattle, or it would miss the broadcast sent during
  // the set-up.
  EventCenter::Instance().On<bool>(EventId::PAUSE_BEHAVIOUR_EVENT,
                                   {this, [&](bool isPaused) { broadcasts.push_back(isPaused); }});
  EnterBattle(1);
  // The shipped arena's floor is 76.8 by 27: it is placed at x = -11.
  const Rect map = Fight().GetMapRect();
  // Half the floor's width is 38.4, so the edges are -11 - 38.4 = -49.4 and -11 + 38.4 = 27.4.
  EXPECT_THAT(map.min, IsAt(-49.4f, -13.5f));
  EXPECT_THAT(map.max, IsAt(27.4f, 13.5f));
  const Ref<Camera> camera = Camera::Main();
  ASSERT_TRUE(camera);
  EXPECT_FLOAT_EQ(camera->halfHeight, 13.5f);
  EXPECT_NEAR(camera->View().min.x, -25, 1e-3);
  EXPECT_LE(map.min.x, camera->View().min.x);
  EXPECT_GE(map.max.x, camera->View().max.x);
  EXPECT_FALSE(Fight().IsPause);
  // The battle start's silent pause is ended by the map's set-up, with its broadcast.
  EXPECT_EQ(broadcasts, (std::vector<bool>{false}));
  EXPECT_TRUE(Scene::Instance().Find("MapManager/ZombieArena/Fence"));
}

// One floor width with its outcome: the scale as it is written into the prefab, the arena's
// expected x, and the expected left edge of the map.
struct Placement {
  const char* scale;
  float x0;
  float minX;
};

// GoogleTest finds this function by argument lookup and uses it to name the parameter in its
// output, in place of raw bytes.
void PrintTo(const Placement& placement, std::ostream* out) {
  *out << "scale " << placement.scale;
}

class ArenaPlacementTest : public ArenaTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(ArenaPlacementTest, TheArenaIsPlacedByItsFirstRendererAndTheCameraTakesItsHeight) {
  // A bush is 2.5 by 2.25: scaled by 40 it makes a floor 100 wide, by 40.4 one 101 wide.
  AddContent(
      "Prefab/Fight/Map/Test.xml",
      std::string(R"(<Object name="Test"><SpriteRenderer name="Floor" sprite="Image/Fight/MapSprite/Bush_Dead" )") +
          "scale=\"" + GetParam().scale + R"(" sortingLayer="Map"/></Object>)");
  AddTable("tbbattlelevelmain", "Id\tType\tMapRes\tMonster\n7\t1\tTest\t1011|10000|10000");
  EnterBattle(7);
  const Ref<GameObject> arena = Scene::Instance().Find("MapManager/Test");
  ASSERT_TRUE(arena);
  EXPECT_NEAR(arena->Position().x, GetParam().x0, 1e-4);
  EXPECT_NEAR(Fight().GetMapRect().min.x, GetParam().minX, 1e-3);
  // The floor is 2.25 × 10 = 22.5 high, which gives a half height of 11.25. The view is narrower
  // than in the shipped arena, yet its left edge stays at -25.
  EXPECT_NEAR(Camera::Main()->halfHeight, 2.25f * 10 / 2, 1e-4);
  EXPECT_NEAR(Camera::Main()->View().min.x, -25, 1e-3);
}

// Both rows fit half the width, rounded up, less 50: 100 gives 50 - 50 = 0, and 101 gives 51 - 50
// = 1. The shipped 76.8 gives 39 - 50 = -11.
INSTANTIATE_TEST_SUITE_P(Widths, ArenaPlacementTest,
                         ::testing::Values(Placement{"40 10", 0, -50}, Placement{"40.4 10", 1, -49.5f}));

TEST_F(ArenaTest, ABattleAfterTheLastStartsFromFreshSystemsWithItsOwnArena) {
  EnterBattle(1);
  const Rect first = Fight().GetMapRect();
  Fight().Release();
  // The chosen level outlives the release.
  EXPECT_EQ(Fight().FightParam.FightLevelID, 1);
  EnterBattle(1);
  EXPECT_EQ(Fight().GetMapRect(), first);
  EXPECT_FALSE(Fight().IsPause);
}

}  // namespace
}  // namespace velmarsk
