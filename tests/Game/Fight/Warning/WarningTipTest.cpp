/*
 * Checks how battle warnings show a marker, wait out their time and report their end. The fixture
 * enters a battle, and its helper builds a warning that appends each reported position to a shared
 * list. Tests start the warning with a target point and a marker name, look the marker up in the
 * scene by that name, then advance time to just before and just after the expected end. The last
 * test reaches the warning through a boss action instead.
 */
#include "Engine/Render/Screenshot.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Game/Fight/Action/BattleAction.h"
#include "Game/Fight/Builder/CharacterBuildParam.h"
#include "Game/Fight/Builder/CharacterFactory.h"
#include "Game/Fight/Character/IEnemy.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/Factory/Factory.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Warning/WarningTip.h"
#include "Game/Table/TableManager.h"
#include "Support/BattleFixture.h"

namespace velmarsk {
namespace {

using FightConst::WarningTypeEnum;

class WarningTipTest : public BattleFixture {
 protected:
  WarningTipTest() { EnterBattle(1); }

  /// A warning whose ends are recorded.
  std::shared_ptr<WarningTip> Make(WarningTypeEnum type, float seconds) {
    // The position given here is the boss's: a direction warning starts from it, while a position
    // warning uses the point passed at its start.
    auto tip = std::make_shared<WarningTip>(type, Vec3(10, 2, 0), seconds);
    tip->OnWarningEnd += {this, [this](Vec3 position) { ends.push_back(position); }};
    return tip;
  }

  std::vector<Vec3> ends;
};

TEST_F(WarningTipTest, APositionWarningSitsOnItsPointAndReportsItWhenItsTimeIsOver) {
  const auto tip = Make(WarningTypeEnum::Position, 1);
  tip->StartWarningByPosition(Vec3(-4, -6, 0), "Warning_Position");
  const Ref<GameObject> marker = Scene::Instance().Find("Warning_Position");
  ASSERT_TRUE(marker);
  EXPECT_THAT(marker->Position(), IsAt(-4, -6));
  RunSeconds(0.9f);
  EXPECT_THAT(ends, IsEmpty());
  RunSeconds(0.2f);
  ASSERT_EQ(ends.size(), 1U);
  EXPECT_THAT(ends[0], IsAt(-4, -6));
  // Back in its pool.
  EXPECT_FALSE(marker->IsActiveSelf());
}

TEST_F(WarningTipTest, ADirectionWarningStartsAtTheBossAndPointsAtItsTarget) {
  const auto tip = Make(WarningTypeEnum::Direction, 1);
  tip->StartWarningByPosition(Vec3(0, 2, 0), "Warning_Direction");
  const Ref<GameObject> marker = Scene::Instance().Find("Warning_Direction");
  ASSERT_TRUE(marker);
  EXPECT_THAT(marker->Position(), IsAt(10, 2));
  // From (10, 2) to (0, 2) the offset is (-10, 0), which normalizes to (-1, 0); the arrow points
  // along its up axis.
  EXPECT_THAT(marker->Up(), IsAt(-1, 0));
  Make(WarningTypeEnum::Position, 1)->StartWarningByPosition(Vec3(0, 2, 0), "Warning_Position");
  RunSeconds(0.5f);
  TakeScreenshot().SavePng("warnings.png");
}

TEST_F(WarningTipTest, APauseHoldsTheWarningAndARestartReplacesItsTimer) {
  const auto tip = Make(WarningTypeEnum::Position, 1);
  tip->StartWarningByPosition(Vec3(1, 1, 0), "Warning_Position");
  RunSeconds(0.5f);
  Fight().PauseFight();
  RunSeconds(5);
  Fight().ResumeFight();
  EXPECT_THAT(ends, IsEmpty());
  tip->StartWarningByPosition(Vec3(3, 3, 0), "Warning_Position");
  // The old timer had run 0.5 s, so it would end within these 0.8 s if it were still going. The
  // new one needs a full second and ends during the next 0.4 s.
  RunSeconds(0.8f);
  EXPECT_THAT(ends, IsEmpty());
  RunSeconds(0.4f);
  // The extra seconds would expose a second end from the replaced timer.
  RunSeconds(3);
  ASSERT_EQ(ends.size(), 1U);
  EXPECT_THAT(ends[0], IsAt(3, 3));
}

TEST_F(WarningTipTest, AWarningWithoutAMarkerStillEndsAndTheBattlesEndStopsEveryWarning) {
  const auto lost = Make(WarningTypeEnum::Position, 0.5f);
  lost->StartWarningByPosition(Vec3(2, 0, 0), "NoSuchMarker");
  RunSeconds(0.6f);
  EXPECT_EQ(ends.size(), 1U);
  const auto pending = Make(WarningTypeEnum::Position, 0.5f);
  pending->StartWarningByPosition(Vec3(2, 0, 0), "Warning_Position");
  // The test still holds the warning, so it is the release of the battle that silences it, not the
  // warning's destruction.
  Fight().Release();
  RunSeconds(1);
  EXPECT_EQ(ends.size(), 1U);
}

TEST_F(WarningTipTest, ABossRushThatLocksOnTurnsItsArrowAfterTheRole) {
  // The shipped butcher's first rush: an arrow for one second, locked on the role.
  auto param = std::make_shared<EnemyBuildParam>(302);
  param->SpawnPosition = Vec3(12, 6, 0);
  const std::shared_ptr<IEnemy> boss = Factory::GetCharacterFactory().CreateEnemy(param);
  ASSERT_TRUE(boss);
  // Row 3 supplies the rush; its user and duration are set before it executes.
  BattleAction rush(TableManager::Instance().Tables().TbBattleBossAction[3]);
  rush.SetUser(boss);
  rush.SetDurationConfig();
  rush.Execute();
  RunSeconds(0.1f);
  const Ref<GameObject> arrow = Scene::Instance().Find("Warning_Direction");
  ASSERT_TRUE(arrow);
  const Ref<GameObject> role = Fight().GetMainRole()->GetGameObject();
  // The role moves after the arrow has appeared, so an arrow that kept its first direction would
  // fail the check below.
  role->SetPosition(Vec3(-8, -5, 0));
  // In total 0.4 s have passed, so the one-second arrow is still showing when its direction is
  // compared.
  RunSeconds(0.3f);
  const Vec2 towardsRole = glm::normalize(Vec2(role->Position() - arrow->Position()));
  EXPECT_THAT(arrow->Up(), IsAt(towardsRole.x, towardsRole.y));
}

}  // namespace
}  // namespace velmarsk
