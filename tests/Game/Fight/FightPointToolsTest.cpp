#include <gmock/gmock.h>

#include "Engine/Base/Random.h"
#include "Game/Fight/FightPointTools.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

TEST(FightPointToolsTest, ASpawnPositionIsCorrectedIntoTheArena) {
  const Rect arena{{-10, -5}, {10, 5}};
  const Vec2 center{2, 0};
  struct Case {
    Vec2 position;
    Vec2 expected;
  };
  for (const Case& c : std::initializer_list<Case>{
           {{3, 2}, {3, 2}},        // inside
           {{-10, -5}, {-10, -5}},  // the minimum edges are inside
           {{10, 0}, {-6, 0}},      // the maximum edge is not; the mirror is
           {{-30, 1}, {-10, 1}},    // neither is, and the clamped position lies farther
           {{30, 1}, {-10, -1}},    // ... here the clamped mirror does
           {{2, 9}, {2, -5}},       // a tie goes to the mirror
       }) {
    EXPECT_THAT(FightPointTools::GetCorrectionPos(arena, c.position, center), IsAt(c.expected.x, c.expected.y))
        << c.position.x << ", " << c.position.y;
  }
  EXPECT_THAT(FightPointTools::GetClosestPoint(arena, {10, 5}), IsAt(10, 5));
  EXPECT_THAT(FightPointTools::GetMirrorPoint({1, 2}, {3, 3}), IsAt(5, 4));
}

TEST(FightPointToolsTest, RandomPointsStayInTheirRing) {
  Random::SeedAll(7);
  for (int i = 0; i < 200; ++i) {
    const Vec2 point = FightPointTools::GetRandomPosInCircle(2, 3);
    const float radius = std::hypot(point.x, point.y);
    EXPECT_GE(radius, 2 - 1e-4f);
    EXPECT_LE(radius, 3 + 1e-4f);
    const Vec2 inRect = FightPointTools::GetRandomPosInRect(-1, 4, 1, 6);
    EXPECT_TRUE(inRect.x >= -1 && inRect.x <= 1 && inRect.y >= 4 && inRect.y <= 6);
  }
}

}  // namespace
}  // namespace velmarsk
