/*
 * Runs crowd agents and rectangular walls through FightManager in an entered battle. Agents get a
 * speed and a preferred velocity, frames are run, and their positions show whether the pause, a
 * wall or the KilledBoss event took effect. A Ref to an agent turns empty once the agent is
 * removed.
 */
#include "Core/Event/EventCenter.h"
#include "Engine/Crowd/CrowdAgent.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Systems/RvoSystem.h"
#include "Support/BattleFixture.h"

namespace velmarsk {
namespace {

class RvoSystemTest : public BattleFixture {
 protected:
  RvoSystemTest() { EnterBattle(1); }
};

TEST_F(RvoSystemTest, AgentsArePointsThatMoveOnlyWhileTheBattleRuns) {
  const Ref<CrowdAgent> agent = Fight().AddAgent(Vec3(5, 0, 0), 3, 1, 2, true);
  ASSERT_TRUE(agent);
  // Both radii are 0 although 3 was passed after the position; the 1 and 2 come back as the
  // layers.
  EXPECT_EQ(agent->Radius(), 0);
  EXPECT_EQ(agent->ObstacleRadius(), 0);
  EXPECT_EQ(agent->Layers(), 1U);
  EXPECT_EQ(agent->IgnoredLayers(), 2U);
  agent->SetMaxSpeed(10);
  agent->SetPreferredVelocity(Vec2(-10, 0));
  RunFrames(5);
  const float moved = agent->Position().x;
  EXPECT_LT(moved, 5);
  Fight().PauseFight();
  RunFrames(5);
  EXPECT_EQ(agent->Position().x, moved);
  Fight().RemoveAgent(agent);
  EXPECT_FALSE(agent);
}

TEST_F(RvoSystemTest, ARectangleHoldsAnAgentUntilABossIsKilled) {
  Fight().AddRectObstacle(Vec3(0, 0, 0), 4, 4, 1);
  const Ref<CrowdAgent> agent = Fight().AddAgent(Vec3(-1, 0, 0), 0, 1, 2, true);
  agent->SetMaxSpeed(5);
  agent->SetPreferredVelocity(Vec2(-5, 0));
  RunSeconds(1);
  // The wall's left side is at -4 / 2 = -2, with 0.1 allowed over it. Unhindered, the agent would
  // reach about -1 - 5 = -6 in this second.
  EXPECT_GT(agent->Position().x, -2.1f);
  EventCenter::Instance().Emit(EventId::KilledBoss);
  RunSeconds(1);
  EXPECT_LT(agent->Position().x, -3);
}

TEST_F(RvoSystemTest, TheEndOfTheBattleTakesTheAgentsAndWalls) {
  const Ref<CrowdAgent> agent = Fight().AddAgent(Vec3(0), 0, 1, 2, true);
  Fight().AddRectObstacle(Vec2(-1, 1), Vec2(1, -1), 1);
  Fight().Release();
  EXPECT_FALSE(agent);
  // Heard no more: the boss's walls are gone with the rest.
  EventCenter::Instance().Emit(EventId::KilledBoss);
}

}  // namespace
}  // namespace velmarsk
