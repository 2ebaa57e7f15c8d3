#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Scene/GameObject.h"
#include "Game/Fight/FlightPath/LineBackFlightPath.h"
#include "Game/Fight/FlightPath/LineFlightPath.h"
#include "Game/Fight/FlightPath/SpiralCurveFlightPath.h"
#include "Game/Fight/FlightPath/SpiralFixedDisFlightPath.h"
#include "Game/Fight/Projectile/AbstractProjectile.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

/// Counts the ends that its path asks for.
class CountingProjectile final : public AbstractProjectile {
 public:
  CountingProjectile() : AbstractProjectile(nullptr) {}

  void PreToRecycle() override { ++ends; }
  void PlayStartAnimation() override {}
  void StartFlight(Vec3 /*startPosition*/, Vec3 /*targetPosition*/) override {}
  void SetPositionDirectly(Vec3 /*targetPosition*/) override {}

  int ends = 0;
};

/// Speeds in percent of the base speed: out at the far end 40, out at the start 150, back near home 200, back far 60.
class FlightPathTest : public GameTest {
 protected:
  FlightPathTest() {
    AddTable("tbdataconfig", "Id\tValue\n531\t40|150|200|60");
    StartFramework();
    projectile = std::make_shared<CountingProjectile>();
  }

  std::shared_ptr<CountingProjectile> projectile;
};

TEST_F(FlightPathTest, LineMovesAlongItsNormalisedDirectionAndTurns) {
  LineFlightPath path(300, Vec3(3, 4, 0));
  EXPECT_THAT(path.GetNextPosition(Vec3(1, 1, 0), 1.0f / 60), IsAt(4, 5));  // 5 units in a sixtieth of a second

  path.Reflect(true, false);
  EXPECT_THAT(path.GetCurDirection(), IsAt(-0.6f, 0.8f));
  path.Reflect(false, true);
  EXPECT_THAT(path.GetCurDirection(), IsAt(-0.6f, -0.8f));

  path.UpdateDirection(Vec3(2, 0, 0));  // taken as it is, not normalised
  EXPECT_THAT(path.GetNextPosition(Vec3(0), 0.1f), IsAt(60, 0));

  EXPECT_THAT(LineFlightPath(300, Vec3(0)).GetNextPosition(Vec3(7, 7, 0), 1), IsAt(7, 7));
}

TEST_F(FlightPathTest, LineBackGoesOutInHalfItsTimeAndMeetsTheMovingNodeAsTheTimeEnds) {
  const Ref<GameObject> node = Spawn(R"(<Object pos="0 0"/>)");
  LineBackFlightPath path(Vec3(0), Vec3(200, 0, 0), 2, 0);
  path.SetFollowBackGamObj(node);
  path.SetFireProjectile(projectile);

  Vec3 position(0);
  position = path.GetNextPosition(position, 0.1f);
  EXPECT_THAT(position, IsAt(20, 0));  // 200 units a second on the way out
  for (int frame = 2; frame <= 20; ++frame) {
    node->SetPosition(Vec3(0, 3.0f * frame * 0.1f, 0));  // the owner walks up while the shot flies
    position = path.GetNextPosition(position, 0.1f);
    if (frame == 9) {
      EXPECT_THAT(position, IsAt(180, 0));
    }
    if (frame == 10) {
      // The far end is reached after one second and the way back starts in the same frame: 1 second left for the
      // |(200, -3)| units home, so a tenth of them now.
      EXPECT_THAT(position, IsAt(180, 0.3f));
    }
  }
  EXPECT_LT(glm::length(position - node->Position()), 2);  // home as the two seconds end
  EXPECT_EQ(projectile->ends, 0);                          // the bullet's life ends it, not the path
}

TEST_F(FlightPathTest, LineBackWithoutFlightTimeStaysWhereItIs) {
  LineBackFlightPath path(Vec3(0), Vec3(200, 0, 0), 0, 0);
  const Vec3 position = path.GetNextPosition(Vec3(0), 0.1f);
  EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y));
  EXPECT_THAT(position, IsAt(0, 0));
}

TEST_F(FlightPathTest, CurveEasesOutToTheTargetsDistanceAndBackToTheNode) {
  SpiralCurveFlightPath path(100, Vec3(0), Vec3(30, 40, 0), 0);
  path.SetFireProjectile(projectile);

  // 150 at the start, easing towards 40 with the squared share of the reach (50) covered.
  Vec3 position = path.GetNextPosition(Vec3(0), 0.1f);
  EXPECT_THAT(position, IsAt(9, 12));
  position = path.GetNextPosition(position, 0.1f);  // 150 - 110 x 225/2500 = 140.1
  EXPECT_THAT(position, IsAt(9 + 0.6f * 14.01f, 12 + 0.8f * 14.01f));

  bool cameBack = false;
  for (int frame = 0; frame < 200 && projectile->ends == 0; ++frame) {
    const Vec3 next = path.GetNextPosition(position, 0.1f);
    cameBack = cameBack || glm::length(next) < glm::length(position);
    position = next;
  }
  EXPECT_TRUE(cameBack);
  EXPECT_EQ(projectile->ends, 1);
  EXPECT_LT(glm::length(position), 3);
}

TEST_F(FlightPathTest, CurveComesBackFasterAsItNearsHome) {
  // Born at its far end: it turns at once, then goes home at 60 far out, 200 close in.
  SpiralCurveFlightPath path(100, Vec3(0), Vec3(30, 40, 0), 0);
  Vec3 position = path.GetNextPosition(Vec3(30, 40, 0), 0.1f);
  EXPECT_THAT(position, IsAt(30, 40));
  position = path.GetNextPosition(position, 0.1f);  // 60 at the reach
  EXPECT_THAT(position, IsAt(26.4f, 35.2f));
  position = path.GetNextPosition(position, 0.1f);  // 60 + 140 x (1 - 1936/2500) = 91.584
  EXPECT_THAT(position, IsAt(0.6f * (44 - 9.1584f), 0.8f * (44 - 9.1584f)));
}

TEST_F(FlightPathTest, CurveOntoItsOwnStartNeverMoves) {
  SpiralCurveFlightPath path(100, Vec3(5, 5, 0), Vec3(5, 5, 0), 0);
  Vec3 position(5, 5, 0);
  for (int frame = 0; frame < 30; ++frame) {
    position = path.GetNextPosition(position, 0.1f);
  }
  EXPECT_THAT(position, IsAt(5, 5));
}

TEST_F(FlightPathTest, FixedDistanceOfZeroFliesFiftyAlongXAndBack) {
  SpiralFixedDisFlightPath path(100, Vec3(0), Vec3(0, 10, 0), 0, 0);
  path.SetFireProjectile(projectile);
  Vec3 position = path.GetNextPosition(Vec3(0), 0.1f);
  EXPECT_THAT(position, IsAt(15, 0));
  float farthest = position.x;
  for (int frame = 0; frame < 200 && projectile->ends == 0; ++frame) {
    position = path.GetNextPosition(position, 0.1f);
    farthest = std::max(farthest, position.x);
    EXPECT_FLOAT_EQ(position.y, 0);
  }
  EXPECT_GE(farthest, 50);
  EXPECT_LT(farthest, 65);
  EXPECT_EQ(projectile->ends, 1);
  EXPECT_LT(std::abs(position.x), 3);
}

TEST_F(FlightPathTest, ReturningPathsLandHomeAtOneFrameASecond) {
  // Steps of 60 against 30 units left would swing about the node for ever.
  SpiralFixedDisFlightPath fixed(100, Vec3(0), Vec3(1, 0, 0), 150, 0);
  fixed.SetFireProjectile(projectile);
  Vec3 position(0);
  for (int frame = 0; frame < 10 && projectile->ends == 0; ++frame) {
    position = fixed.GetNextPosition(position, 1);
  }
  EXPECT_EQ(projectile->ends, 1);
  EXPECT_THAT(position, IsAt(0, 0));

  const auto curveProjectile = std::make_shared<CountingProjectile>();
  SpiralCurveFlightPath curve(100, Vec3(0), Vec3(0, 150, 0), 0);
  curve.SetFireProjectile(curveProjectile);
  position = Vec3(0);
  for (int frame = 0; frame < 10 && curveProjectile->ends == 0; ++frame) {
    position = curve.GetNextPosition(position, 1);
  }
  EXPECT_EQ(curveProjectile->ends, 1);
}

TEST_F(FlightPathTest, CurveSpeedsRoundUpToWholeUnits) {
  // 33 x 150 / 100 = 49.5 -> 50 at the start of the way out.
  SpiralCurveFlightPath path(33, Vec3(0), Vec3(100, 0, 0), 0);
  EXPECT_THAT(path.GetNextPosition(Vec3(0), 1), IsAt(50, 0));
}

}  // namespace
}  // namespace velmarsk
