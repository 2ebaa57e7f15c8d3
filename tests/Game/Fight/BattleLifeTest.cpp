/*
 * Follows a battle through its death, revive, pause and end, with real windows opened by the UI
 * manager. Entering a battle sets up the fight, PreExitFight reports the death, and frames must
 * then run before the resulting window is checked. Pauses are shared between the fight and its
 * windows, so several tests check who lets the battle run again.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Net/NetManager.h"
#include "Engine/Input/Input.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/UIDataInfo.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Timer/FightTimerManager.h"
#include "Support/BattleFixture.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

class BattleLifeTest : public BattleFixture {
 protected:
  static bool IsOpen(const UIDataInfo& window) { return UIManager::Instance().IsOpen(window); }
};

TEST_F(BattleLifeTest, OfflineNoReviveIsOfferedAndADeathIsADefeat) {
  // Level 2 would offer a revive if one were left, so the defeat window here comes from the count
  // of 0.
  EnterBattle(2);
  EXPECT_EQ(Fight().ReviveAliensCount, 0);
  Fight().PreExitFight();
  EXPECT_TRUE(Fight().IsPause);
  EXPECT_TRUE(Fight().IsDied);
  RunFrames(2);
  EXPECT_TRUE(IsOpen(UIDataInfo::BattleCleared));
}

struct DeathCase {
  int level;
  const UIDataInfo* window;
};

// GoogleTest calls this to name the parameter in its output, in place of a dump of its bytes.
void PrintTo(const DeathCase& death, std::ostream* out) {
  *out << "level " << death.level;
}

class BattleDeathTest : public BattleLifeTest, public ::testing::WithParamInterface<DeathCase> {};

// With a revive from the server, only the first level refuses it.
TEST_P(BattleDeathTest, AReviveLeftIsOfferedButNotOnTheFirstLevel) {
  EnterBattle(GetParam().level);
  // The reply is handed straight to the callback, which sets two revives without a connection.
  ISocketPack reply;
  reply.d = R"({"reviveAliensNum":2})";
  Fight().CallBack(reply);
  Fight().PreExitFight();
  RunFrames(2);
  EXPECT_TRUE(IsOpen(*GetParam().window)) << GetParam().window->Name;
  UIManager::Instance().CloseAllUI();
  // Without the server's socket, the next battle has none to offer, whatever its last reply said.
  Fight().Release();
  EnterBattle(GetParam().level);
  EXPECT_EQ(Fight().ReviveAliensCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, BattleDeathTest,
                         ::testing::Values(DeathCase{1, &UIDataInfo::BattleCleared},
                                           DeathCase{2, &UIDataInfo::BattleRevive}));

TEST_F(BattleLifeTest, ADailyChallengeStartsPausedBehindItsAffixesAndRunsOnceTheyClose) {
  AddTable("tbbattlelevelmain", "Id\tType\tMapRes\tMonster\n7\t4\tZombieArena\t1011|10000|10000");
  AddTable("tbplaychallengedaily", "Id\tAffixesLevel1\tAffixesLevel2\n7\t1\t1|2");
  Fight().FightParam.Diff = 2;
  EnterBattle(7);
  RunSeconds(0.5f);
  EXPECT_TRUE(Fight().IsPause);
  // A click is a move to the button followed by a press and a release. Only closing the affix
  // window lets the battle run.
  Input::SendPointerMove(Screen::PointToPress("BattleChestAffixesPop/Panel/Start"));
  Input::SendPointerButton(true);
  Input::SendPointerButton(false);
  RunSeconds(0.5f);
  EXPECT_FALSE(Fight().IsPause);
}

TEST_F(BattleLifeTest, TheEndOfTheBattleEndsItsTimersAndAPendingRevive) {
  EnterBattle(1);
  int fired = 0;
  int revivals = 0;
  EventCenter::Instance().On(EventId::RevivalRole, {this, [&] { ++revivals; }});
  // Both the timer and the revive are still waiting when Release is called. Running a full second,
  // beyond the timer's 0.5, would show either of them if it had survived.
  FightTimerManager::Register(0.5f, {this, [&] { ++fired; }}, 1);
  Fight().PauseFight();
  Fight().RevivalRole();
  Fight().Release();
  RunSeconds(1);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(revivals, 0);
}

TEST_F(BattleLifeTest, ARevivedRoleWaitsForAWindowOpenedMeanwhile) {
  EnterBattle(1);
  Fight().PauseFight();
  Fight().IsDied = true;
  Fight().RevivalRole();
  // Opened before any time passes, so the window is already there when the revive completes. The
  // role comes back to life, but the pause then belongs to the window.
  UIManager::Instance().OpenUI(UIDataInfo::BattleCountPop);
  RunSeconds(1);
  EXPECT_FALSE(Fight().IsDied);
  EXPECT_TRUE(Fight().IsPause) << "the statistics hold the battle";
  Input::SendPointerMove(Screen::PointToPress("BattleCountPop/Panel/Close"));
  Input::SendPointerButton(true);
  Input::SendPointerButton(false);
  RunSeconds(0.5f);
  EXPECT_FALSE(Fight().IsPause) << "its close hands the battle back";
}

}  // namespace
}  // namespace velmarsk
