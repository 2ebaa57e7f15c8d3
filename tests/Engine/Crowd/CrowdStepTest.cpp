/*
 * Tests the crowd step as a whole: the same result on any number of threads, finite numbers in
 * degenerate layouts, and changes made while a step is pending. A step has two halves, Schedule to
 * start it and Complete to apply what it solved, and the agents may be edited between them. A
 * seeded battlefield supplies the load. The last test checks that bad numbers are refused with a
 * message naming the value.
 */
#include <cstring>
#include <vector>

#include "Engine/Base/Parallel.h"
#include "Engine/Base/Random.h"
#include "Engine/Crowd/CrowdTest.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

using CrowdStepTest = CrowdTest;

/// Enough agents that the step goes to the workers, of every kind, walking through each other and round walls.
void FillBattlefield(CrowdField& field) {
  // The fixed seed rebuilds the same field each time, which the comparison between thread counts
  // rests on. Adding or reordering draws changes the whole field.
  Random random(7);
  for (int i = 0; i < 600; ++i) {
    const Vec2 at(random.Range(-40.0f, 40.0f), random.Range(-40.0f, 40.0f));
    const Ref<CrowdAgent> agent =
        field.Walker(at, -Normalized(at) * random.Range(1.0f, 4.0f), random.Range(0.0f, 1.5f));
    agent->SetLayers(random.Range(0, 4) == 0 ? 2 : 1);
    // Each agent ignores the other layer, so two crowds walk through each other while avoiding
    // their own kind.
    agent->SetIgnoredLayers(agent->Layers() == 2 ? 1 : 2);
    agent->SetNavigationEnabled(random.Range(0, 20) != 0);
  }
  field.Wall({-20, 10}, {20, 10}, 1);
  field.Wall({-20, -10}, {-20, -40}, 0);
  auto box = field.crowd.ObstaclePool().Take();
  for (const Vec2& corner : {Vec2(20, -20), Vec2(30, -20), Vec2(30, -30), Vec2(20, -30)}) {
    box->AddVertex(corner);
  }
  box->SetClosed(true);
  box->SetThickness(0.5f);
  field.crowd.DynamicObstacles().Add(box);
}

std::vector<Vec2> PositionsAfterBattle(size_t threads) {
  CrowdField battle;
  FillBattlefield(battle);
  // The limit lasts as long as this object, so it has to be created before the steps run and stay
  // in scope during them.
  const ThreadLimit limit(threads);
  battle.Steps(30);
  std::vector<Vec2> positions;
  for (const auto& agent : battle.crowd.Agents().Agents()) {
    positions.push_back(agent->Position());
  }
  return positions;
}

bool BitIdentical(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
  // Comparing bytes is stricter than comparing floats, which would take 0 and -0 as equal. The
  // size check comes first so that memcmp does not read past the shorter vector.
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Vec2)) == 0;
}

TEST_F(CrowdStepTest, TheSameInputGivesTheSamePositionsToTheBitWhateverTheThreads) {
  const std::vector<Vec2> alone = PositionsAfterBattle(1);
  // Two runs on one thread come first: if these differ, the fault is not in how work is shared
  // out.
  EXPECT_TRUE(BitIdentical(PositionsAfterBattle(1), alone));
  EXPECT_TRUE(BitIdentical(PositionsAfterBattle(16), alone));
  EXPECT_TRUE(BitIdentical(PositionsAfterBattle(3), alone));
}

TEST_F(CrowdStepTest, AgentsOfNoRadiusGiveFiniteResults) {
  // Points on top of each other, on a wall of no thickness, on its end and on a wall that is a point.
  Wall({-10, 0}, {10, 0});
  Wall({3, 3}, {3, 3});
  std::vector<Ref<CrowdAgent>> points;
  for (const Vec2& at : {Vec2(0, 0), Vec2(0, 0), Vec2(0, 0), Vec2(10, 0), Vec2(3, 3), Vec2(0, -1)}) {
    for (const Vec2& velocity : {Vec2(0, 2), Vec2(0, -2), Vec2(2, 0), Vec2(0, 0)}) {
      points.push_back(Walker(at, velocity, 0));
    }
  }
  points.back()->SetMaxSpeed(0);
  // At speed 5, the two-second step below would carry this point ten units, though the wall is
  // only one unit away. A check of the end position alone could miss the crossing.
  const Ref<CrowdAgent> below = Walker({0, -1}, {0, 5}, 0);
  float highest = -INFINITY;
  for (const float seconds : {kFrame, 1e-7f, 2.0f}) {
    for (int i = 0; i < 100; ++i) {
      crowd.Schedule(seconds);
      crowd.Complete();
      highest = std::max(highest, below->Position().y);
    }
  }
  for (const Ref<CrowdAgent>& point : points) {
    EXPECT_TRUE(std::isfinite(point->Position().x) && std::isfinite(point->Position().y));
    EXPECT_TRUE(std::isfinite(point->Velocity().x) && std::isfinite(point->Velocity().y));
  }
  // However long the step, a point does not cross a wall of no thickness.
  EXPECT_LE(highest, 0);
}

TEST_F(CrowdStepTest, AStepAppliesWhatItSolvedToTheAgentsStillThere) {
  FillBattlefield(*this);
  const auto& agents = crowd.Agents().Agents();
  const Ref<CrowdAgent> moved = *agents[0];
  const Ref<CrowdAgent> removed = *agents[1];
  const Ref<CrowdAgent> walker = *agents[2];
  const Vec2 start = walker->Position();

  crowd.Schedule(kFrame);
  EXPECT_TRUE(crowd.IsPending());
  // A position set while the step is pending wins over the one solved for that agent. The agent
  // removed next must not be written to, and the one added after it was not part of the step, so
  // it stays put.
  moved->SetPosition({100, 100});
  crowd.Agents().Remove(removed);
  const Ref<CrowdAgent> added = crowd.Agents().Add({-100, -100});
  crowd.Complete();
  EXPECT_FALSE(crowd.IsPending());
  EXPECT_EQ(moved->Position(), Vec2(100, 100));
  EXPECT_EQ(added->Position(), Vec2(-100, -100));
  const Vec2 once = walker->Position();
  EXPECT_NE(once, start);

  // Completing again does nothing; scheduling twice completes the first step before the second.
  crowd.Complete();
  EXPECT_EQ(walker->Position(), once);
  crowd.Schedule(kFrame);
  crowd.Schedule(kFrame);
  crowd.Complete();
  // Two steps go about twice as far as one. Had the second Schedule thrown away the first, the
  // distance would be near that of a single step and fall short of the factor 1.5.
  EXPECT_GT(glm::distance(walker->Position(), once), glm::distance(once, start) * 1.5f);

  // A step of no time, as while the game's time stands still, starts nothing.
  crowd.Schedule(0);
  EXPECT_FALSE(crowd.IsPending());
  // Leaves a step pending when the test ends, so destroying the crowd has to cope with one.
  crowd.Schedule(kFrame);
}

TEST_F(CrowdStepTest, NumbersThatAreNotFiniteAndSaneThrowNamingWhatTheyAreFor) {
  const Ref<CrowdAgent> agent = crowd.Agents().Add({0, 0});
  auto wall = crowd.ObstaclePool().Take();
  EXPECT_THAT(ErrorOf([&] { crowd.Agents().Add({NAN, 0}); }), HasSubstr("agent position"));
  EXPECT_THAT(ErrorOf([&] { agent->SetPreferredVelocity({0, INFINITY}); }), HasSubstr("preferred velocity"));
  EXPECT_THAT(ErrorOf([&] { agent->SetRadius(-1); }), HasSubstr("agent radius"));
  EXPECT_THAT(ErrorOf([&] { agent->SetMaxSpeed(NAN); }), HasSubstr("maximum speed"));
  // This number is finite but far too large, so the check has to be more than a test for infinity
  // and NaN.
  EXPECT_THAT(ErrorOf([&] { wall->AddVertex({1e20f, 0}); }), HasSubstr("obstacle vertex"));
  EXPECT_THAT(ErrorOf([&] { wall->SetThickness(-0.5f); }), HasSubstr("thickness"));
  EXPECT_THAT(ErrorOf([&] { crowd.SetSettings({.timeHorizon = 0}); }), HasSubstr("time horizon"));
  EXPECT_THAT(ErrorOf([&] { crowd.SetSettings({.maxNeighbours = -1}); }), HasSubstr("neighbour count"));
  EXPECT_THAT(ErrorOf([&] { crowd.Schedule(NAN); }), HasSubstr("crowd step"));
  EXPECT_EQ(agent->Position(), Vec2(0, 0));
  // A refused setting must leave the earlier ones in force, so the check has to come before the
  // assignment.
  EXPECT_EQ(crowd.Settings().maxNeighbours, CrowdSettings().maxNeighbours);
}

}  // namespace
}  // namespace velmarsk
