#include "Engine/Input/Input.h"
#include "Game/Common/UIManager.h"
#include "Game/Fight/FightManager.h"
#include "Game/Table/TableManager.h"
#include "Support/BattleFixture.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

/// The shipped challenge levels, started as their panels start them: as no chapter.
class ChallengeLevelsTest : public BattleFixture {
 protected:
  ChallengeLevelsTest() {
    // One level and no more, so that no level-up choice pauses the battle.
    AddTable("tbbattlelevelup", "BattleId\tNeedExp\n1\t5");
    StartOnce();
  }

  void Play(int levelId, int diff) {
    Fight().FightParam = {.FightLevelID = levelId, .Diff = diff, .TableId = 0};
    EnterBattle(levelId);
    RunSeconds(0.5f);
  }

  static bool AffixesShow() { return UIManager::Instance().IsOpen(UIDataInfo::BattleChestAffixesPop); }
};

TEST_F(ChallengeLevelsTest, TheFirstDailyLevelWaitsBehindItsAffixesAndThenItsWavesCome) {
  Play(Tables().TBPlaychallengeDaily.DataList().front().Id, 3);
  ASSERT_TRUE(AffixesShow());
  EXPECT_TRUE(Fight().IsPause);
  Input::SendPointerMove(Screen::PointToPress("BattleChestAffixesPop/Panel/Start"));
  Input::SendPointerButton(true);
  Input::SendPointerButton(false);
  RunSeconds(12);
  EXPECT_FALSE(Fight().IsPause);
  EXPECT_GT(Fight().GetEnemyCountTotal(), 0);
}

TEST_F(ChallengeLevelsTest, TheFirstGoldLevelRunsAtOnceAndItsWavesCome) {
  Play(Tables().TBPlaychallengeGold.DataList().front().Id, 1);
  EXPECT_FALSE(AffixesShow());
  RunSeconds(12);
  EXPECT_FALSE(Fight().IsPause);
  EXPECT_GT(Fight().GetEnemyCountTotal(), 0);
}

}  // namespace
}  // namespace velmarsk
