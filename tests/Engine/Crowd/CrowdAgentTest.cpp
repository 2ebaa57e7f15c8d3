/*
 * Sends agents across open ground and checks that they avoid each other and still get where they
 * are going. The fixture advances the crowd and reports the smallest gap between the given agents;
 * a negative gap means overlap, with a small tolerance for touching. Agents belong to the crowd's
 * group, so the references held here go empty once an agent is removed or the group is cleared.
 */
#include <cmath>
#include <vector>

#include "Engine/Crowd/CrowdTest.h"

namespace velmarsk {
namespace {

using CrowdAgentTest = CrowdTest;

TEST_F(CrowdAgentTest, WalkersHeadOnPassEachOtherWithoutOverlapping) {
  const Ref<CrowdAgent> east = Walker({-10, 0}, {2, 0});
  const Ref<CrowdAgent> west = Walker({10, 0}, {-2, 0});

  EXPECT_GT(RunMeasuringGaps({east, west}, 500), -kTouching);
  EXPECT_GT(east->Position().x, 5);
  EXPECT_LT(west->Position().x, -5);
  // Each gives way by the same amount, to its own right.
  EXPECT_LT(east->Position().y, 0);
  // Mirrored starts must give mirrored paths, so neither walker may profit from being added first.
  EXPECT_FLOAT_EQ(east->Position().y, -west->Position().y);
}

TEST_F(CrowdAgentTest, TwoFilesWalkThroughEachOtherWithoutOverlapping) {
  std::vector<Ref<CrowdAgent>> walkers;
  std::vector<Vec2> goals;
  for (const float side : {-15.0f, 15.0f}) {
    for (int i = 0; i < 6; ++i) {
      // Six rows from y = -5.5 to 5.5, 2.2 apart. Each goal mirrors the start at the same height,
      // so every walker has another coming straight at it.
      const Vec2 start(side, -5.5f + 2.2f * i);
      walkers.push_back(Walker(start, {side < 0 ? 2.0f : -2.0f, 0}));
      goals.push_back({-side, start.y});
    }
  }
  float smallest = INFINITY;
  for (int frame = 0; frame < 1500; ++frame) {
    for (size_t i = 0; i < walkers.size(); ++i) {
      const Vec2 toGoal = goals[i] - walkers[i]->Position();
      // Avoidance pushes walkers off their line, so the direction is worked out anew each frame.
      // Within one frame's walk of the goal (speed 2 times the frame) the walker halts, which
      // avoids overshooting and normalising a zero vector.
      walkers[i]->SetPreferredVelocity(glm::length(toGoal) > 2 * kFrame ? Normalized(toGoal) * 2.0f : Vec2(0));
    }
    smallest = std::min(smallest, RunMeasuringGaps(walkers, 1));
  }
  EXPECT_GT(smallest, -kTouching);
  for (size_t i = 0; i < walkers.size(); ++i) {
    EXPECT_LT(glm::distance(walkers[i]->Position(), goals[i]), 0.5f) << i;
  }
}

TEST_F(CrowdAgentTest, AnAgentThatDoesNotNavigateStaysAndIsWalkedRound) {
  // Fast and looking only a little ahead, the walker has to do all the avoiding itself to miss.
  for (const auto& [speed, horizon] : {std::pair(2.0f, 2.0f), std::pair(30.0f, 0.1f)}) {
    crowd.Agents().Clear();
    crowd.SetSettings({.timeHorizon = horizon});
    const Ref<CrowdAgent> post = Walker({0, 0}, {3, 0});
    // The post keeps its preferred velocity of 3, yet must not move: switching navigation off
    // overrides it.
    post->SetNavigationEnabled(false);
    const Ref<CrowdAgent> walker = Walker({-10, 0}, {speed, 0});

    EXPECT_GT(RunMeasuringGaps({post, walker}, 500), -kTouching) << speed;
    EXPECT_EQ(post->Position(), Vec2(0, 0));
    EXPECT_EQ(post->Velocity(), Vec2(0, 0));
    EXPECT_GT(walker->Position().x, 5) << speed;
  }
}

TEST_F(CrowdAgentTest, AnAgentAvoidsOnlyThoseOnLayersItDoesNotIgnore) {
  struct Case {
    CrowdLayers standing;
    CrowdLayers ignored;
    bool avoids;
  };
  // The walker avoids the other as long as one of its layers is left after the ignored ones are
  // taken away. Layers 3 without 2 leave 1, so it avoids; 2 without 2 | 4 leaves none, so it walks
  // through.
  for (const Case& test :
       {Case{1, 0, true}, Case{2, 1, true}, Case{2, 2, false}, Case{3, 2, true}, Case{2, 2 | 4, false}}) {
    crowd.Agents().Clear();
    const Ref<CrowdAgent> standing = Walker({0, 0}, {0, 0});
    standing->SetLayers(test.standing);
    standing->SetNavigationEnabled(false);
    const Ref<CrowdAgent> walker = Walker({-10, 0}, {2, 0});
    walker->SetIgnoredLayers(test.ignored);

    const float gap = RunMeasuringGaps({standing, walker}, 500);
    EXPECT_GT(walker->Position().x, 5) << test.standing << " " << test.ignored;
    if (test.avoids) {
      EXPECT_GT(gap, -kTouching) << test.standing << " " << test.ignored;
    } else {
      // Straight through, as if the other were not there.
      EXPECT_EQ(walker->Position().y, 0) << test.standing << " " << test.ignored;
      EXPECT_LT(gap, -1.9f);
    }
  }
}

TEST_F(CrowdAgentTest, RemovedAgentsAreGoneAndTheRestWalkOn) {
  const Ref<CrowdAgent> first = Walker({0, 0}, {1, 0});
  const Ref<CrowdAgent> second = Walker({0, 5}, {1, 0});
  crowd.Agents().Remove(first);
  // Removing the same agent again must change nothing; the other one still counts.
  crowd.Agents().Remove(first);
  EXPECT_FALSE(first);
  EXPECT_EQ(crowd.Agents().Size(), 1);

  Steps(50);
  EXPECT_NEAR(second->Position().x, 1, 1e-4f);
  crowd.Agents().Clear();
  EXPECT_FALSE(second);
}

}  // namespace
}  // namespace velmarsk
