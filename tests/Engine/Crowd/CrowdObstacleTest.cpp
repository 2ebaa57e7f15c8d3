/*
 * Checks walls and polygons as barriers to walking agents, and the life of an obstacle between
 * pool and group. Most tests send a walker at an obstacle and judge by its position which side it
 * was kept on. Tables of cases reuse one crowd, so agents and obstacles are cleared before each
 * case. An obstacle is taken from the pool, given its shape, added to one group, and must leave
 * that group before it goes back.
 */
#include <string>

#include "Engine/Crowd/CrowdTest.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

using CrowdObstacleTest = CrowdTest;

TEST_F(CrowdObstacleTest, AWallStopsWhatWalksAtItAndLetsWhatWalksAlongItSlide) {
  Wall({-50, 0}, {50, 0}, /*thickness=*/1);
  const Ref<CrowdAgent> straight = Walker({0, -5}, {0, 2}, 0.5f);
  const Ref<CrowdAgent> slanting = Walker({-30, -5}, Vec2(1, 1) * 2.0f, 0.5f);
  const Ref<CrowdAgent> far = Walker({30, 5}, {0, -2}, 0.5f);
  float highest = -INFINITY;
  // The highest point is gathered during the run, so a walker that crossed the wall and came back
  // would still be caught.
  Steps(500, [&] { highest = std::max({highest, straight->Position().y, slanting->Position().y}); });

  // Half the thickness and the radius keep it a unit from the line, and it comes close.
  EXPECT_LT(highest, -1 + kTouching);
  EXPECT_GT(straight->Position().y, -1.1f);
  EXPECT_NEAR(straight->Position().x, 0, 1e-3f);
  // This walker meets the wall near x = -26, having gone four units up and four along. Passing -20
  // shows that it slid on and did not stick.
  EXPECT_GT(slanting->Position().x, -20);
  // From the other side too.
  EXPECT_GT(far->Position().y, 1 - kTouching);
}

TEST_F(CrowdObstacleTest, AWallIsInTheWayOfTheLayersItShares) {
  struct Case {
    CrowdLayers wall;
    CrowdLayers walker;
    bool blocks;
  };
  // A wall blocks when it and the walker have a layer bit in common: 3 and 2 share one, 2 and 1 do
  // not, and a wall on no layer blocks nobody.
  for (const Case& test : {Case{1, 1, true}, Case{3, 2, true}, Case{2, 1, false}, Case{0, 1, false}}) {
    crowd.Agents().Clear();
    crowd.StaticObstacles().Clear();
    Wall({-50, 0}, {50, 0})->SetLayers(test.wall);
    const Ref<CrowdAgent> walker = Walker({0, -5}, {0, 2});
    walker->SetLayers(test.walker);
    Steps(300);
    EXPECT_EQ(walker->Position().y < 0, test.blocks) << test.wall << " " << test.walker;
  }
}

TEST_F(CrowdObstacleTest, AWallTakenDownNoLongerBlocks) {
  using Obstacle = std::shared_ptr<CrowdObstacle>;
  const std::vector<std::pair<std::string, std::function<void(const Obstacle&)>>> ways = {
      {"removed", [this](const Obstacle& wall) { crowd.StaticObstacles().Remove(wall); }},
      {"cleared", [](const Obstacle& wall) { wall->ClearVertices(); }},
      {"disabled", [](const Obstacle& wall) { wall->SetCollisionEnabled(false); }},
      {"flattened", [](const Obstacle& wall) { wall->SetHeight(0); }},
  };
  for (const auto& [name, takeDown] : ways) {
    crowd.Agents().Clear();
    crowd.StaticObstacles().Clear();
    const Obstacle wall = Wall({-50, 0}, {50, 0});
    const Ref<CrowdAgent> walker = Walker({0, -5}, {0, 2});
    Steps(300);
    // The wall has to be seen blocking first, or getting past it later would prove nothing about
    // the way it was taken down.
    ASSERT_LT(walker->Position().y, 0) << name;

    takeDown(wall);
    Steps(100);
    EXPECT_GT(walker->Position().y, 2) << name;
  }
}

TEST_F(CrowdObstacleTest, APolygonKeepsAgentsOnItsSide) {
  struct Case {
    std::string name;
    bool inverted;
    bool edge;
    Vec2 start;
    bool endsInside;
  };
  const Case cases[] = {
      {"solid keeps out", false, false, {-10, 0}, false},
      {"inverted keeps in", true, false, {0, 0}, true},
      {"solid lets out what is inside", false, false, {0, 0}, false},
      {"an edge keeps in", false, true, {0, 0}, true},
      {"an edge keeps out", false, true, {-10, 0}, false},
  };
  for (const Case& test : cases) {
    for (const bool clockwise : {false, true}) {
      crowd.Agents().Clear();
      crowd.DynamicObstacles().Clear();
      auto box = crowd.ObstaclePool().Take();
      const Vec2 corners[] = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};
      for (int i = 0; i < 4; ++i) {
        // Reversing the index walks the same corners the other way round (3, 2, 1, 0). Which side
        // keeps agents out must not depend on the winding.
        box->AddVertex(corners[clockwise ? 3 - i : i]);
      }
      box->SetClosed(true);
      box->SetInverted(test.inverted);
      box->SetEdge(test.edge);
      box->SetMaxSegmentLength(3);
      crowd.DynamicObstacles().Add(box);
      const Ref<CrowdAgent> walker = Walker(test.start, {2, 0.5f}, 0.5f);

      // The final position is not enough: a walker that went right through the box would also end
      // outside. Both flags are therefore gathered over the whole run.
      bool everInside = false;
      bool everOutside = false;
      Steps(600, [&] {
        const Vec2 at = walker->Position();
        const bool inside = std::max(std::abs(at.x), std::abs(at.y)) < 5;
        (inside ? everInside : everOutside) = true;
      });
      const std::string label = test.name + (clockwise ? ", clockwise" : "");
      // A walker that starts at the centre has been inside even if it is let out, so only those
      // that start outside must never be seen within.
      EXPECT_EQ(everInside, test.endsInside || test.start == Vec2(0)) << label;
      EXPECT_EQ(everOutside, !test.endsInside) << label;
    }
  }
}

TEST_F(CrowdObstacleTest, ObstaclesComeFromThePoolAndGoBackAsNew) {
  CrowdObstaclePool& pool = crowd.ObstaclePool();
  const std::shared_ptr<CrowdObstacle> wall = Wall({0, 0}, {1, 0}, 2);
  wall->SetLayers(3);
  EXPECT_THAT(ErrorOf([&] { pool.Give(wall); }), HasSubstr("in a group"));
  EXPECT_THAT(ErrorOf([&] { crowd.DynamicObstacles().Add(wall); }), HasSubstr("second group"));
  // Adding a wall again to the group it is already in is accepted and does not list it twice.
  crowd.StaticObstacles().Add(wall);
  EXPECT_EQ(crowd.StaticObstacles().Obstacles().size(), 1);

  crowd.StaticObstacles().Remove(wall);
  pool.Give(wall);
  EXPECT_THAT(ErrorOf([&] { pool.Give(wall); }), HasSubstr("twice"));
  // The pool hands back the same object, so whatever the last user set must have been reset: no
  // vertices, no thickness and the default layer.
  const std::shared_ptr<CrowdObstacle> again = pool.Take();
  EXPECT_EQ(again, wall);
  EXPECT_TRUE(again->Vertices().empty());
  EXPECT_EQ(again->Thickness(), 0);
  EXPECT_EQ(again->Layers(), 1);
  EXPECT_EQ(pool.Spares(), 0);
}

TEST_F(CrowdObstacleTest, VerticesCanBeRemovedOneByOne) {
  const std::shared_ptr<CrowdObstacle> wall = Wall({-50, 0}, {50, 0});
  wall->AddVertex({50, 50});
  // The later vertices move down by one, leaving 0 and 1 as valid indices. The remaining piece
  // runs along x = 50, out of the way of the walker at x = 0.
  wall->RemoveVertex(0);
  EXPECT_THAT(wall->Vertices(), ElementsAre(Vec2(50, 0), Vec2(50, 50)));
  EXPECT_THAT(ErrorOf([&] { wall->RemoveVertex(2); }), HasSubstr("no vertex 2"));

  const Ref<CrowdAgent> walker = Walker({0, -5}, {0, 2});
  Steps(300);
  EXPECT_GT(walker->Position().y, 2);
}

}  // namespace
}  // namespace velmarsk
