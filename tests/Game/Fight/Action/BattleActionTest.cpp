/*
 * Checks how boss actions are read from their table rows, how long they last, when their cooldown
 * lets them run and how an enemy arranges them into groups. Most tests build an action directly
 * from its row; the last goes through the enemy's own loading, which must survive bad rows.
 * Durations are worked out in a separate call after construction, so a bad number there shows up
 * later than a bad condition.
 */
#include <vector>

#include "Game/Fight/Action/BattleAction.h"
#include "Game/Fight/Attributes/EnemyAttr.h"
#include "Game/Fight/Timer/FightTimerManager.h"
#include "Game/Table/TableManager.h"
#include "Support/PlayerTest.h"

namespace velmarsk {
namespace {

using FightConst::ActionTypeEnum;
using FightConst::BattleActionConditionEnum;

/// Actions 1 to 8 have orders 1, 1, 2, 0, 0, 1, 3, 3; 9 has a condition of one number; monster 5 names them all and
/// an id that does not exist.
class BattleActionTest : public PlayerTest {
 protected:
  BattleActionTest() {
    AddTable("tbbattlebossaction",
             "Id\tActionOrder\tWeight\tActionType\tActionCondition\tPara\tActionCD\tPrepTime\tNotCrashTime\t"
             "AttackTime\n"
             "1\t1\t30\tIdle\t1|400,2|20000\t1500\t\t0\t0\t0\n"
             "2\t1\t70\tRun\t7|5\t2000\t3000\t0\t0\t0\n"
             "3\t2\t1\tWeapon\t\t12\t\t1000\t0\t500\n"
             "4\t0\t1\tRush\t\t90\t\t0\t0\t0\n"
             "5\t0\t1\tRush\t\t200|500\t\t0\t0\t0\n"
             "6\t1\t1\tJump\t\t\t\t600\t1200\t250\n"
             "7\t3\t1\tDance\t\t\t\t0\t0\t0\n"
             "8\t3\t1\tIdle\t\tsoon\t\t0\t0\t0\n"
             "9\t3\t1\tIdle\t1\t1000\t\t0\t0\t0");
    // The list is out of step on purpose: 66 has no row and 9 cannot be read, and both stand
    // before 6.
    AddTable("tbbattlemonstergroup", "Id\tType\tHP\tActionID\n5\t3\t100\t1|2|3|4|5|66|9|6");
    // Comes after the tables, which must be there when the game starts.
    Start();
  }
  // Timers started by an action would otherwise still be there for the next test.
  ~BattleActionTest() override { FightTimerManager::ClearTimers(); }

  static BattleAction Make(int id) { return BattleAction(Tables().TbBattleBossAction[id]); }
};

TEST_F(BattleActionTest, AnActionReadsItsConditionsCooldownAndKind) {
  const BattleAction idle = Make(1);
  EXPECT_EQ(idle.Order, 1);
  EXPECT_FLOAT_EQ(idle.Weight, 30);
  EXPECT_EQ(idle.ActionType, ActionTypeEnum::Idle);
  // A comma separates conditions and a bar splits each into kind and number, so "1|400,2|20000"
  // gives two.
  ASSERT_EQ(idle.AtionConditionList.size(), 2u);
  EXPECT_EQ(idle.AtionConditionList[0].Type, BattleActionConditionEnum::Distance);
  EXPECT_FLOAT_EQ(idle.AtionConditionList[0].Para, 400);
  EXPECT_EQ(idle.AtionConditionList[1].Type, BattleActionConditionEnum::Hp);
  // An empty cooldown column reads as 0, and the 3000 of the next action as 3 seconds.
  EXPECT_FLOAT_EQ(idle.Cd, 0);
  const BattleAction run = Make(2);
  // A kind that is not known, here 7, stays in the list as None, whereas a condition lacking its
  // number, as in action 9, makes the constructor throw.
  EXPECT_EQ(run.AtionConditionList.at(0).Type, BattleActionConditionEnum::None);
  EXPECT_FLOAT_EQ(run.Cd, 3);
  EXPECT_EQ(Make(7).ActionType, ActionTypeEnum::None);
  EXPECT_THROW(Make(9), Error);
}

TEST_F(BattleActionTest, TheTimelineAddsUpItsPhases) {
  struct TimelineCase {
    int id;
    float total;
  };
  const TimelineCase cases[] = {
      {1, 2},      // 1500 ms, up to whole seconds.
      {2, 2},      // 2000 ms.
      {3, 1.7f},   // 0.5 + max(1 + 0.2, 0 + 0.4).
      {4, 1.2f},   // A rush of one number: 0.8 s at 150, + max(0.2, 0.4).
      {5, 0.9f},   // 0.5 s + max(0.2, 0.4).
      {6, 1.85f},  // 0.25 + max(0.6 + 0.2, 1.2 + 0.4).
  };
  for (const TimelineCase& timeline : cases) {
    BattleAction action = Make(timeline.id);
    // TotalDuration is read only after this call, which works out the phases from the row.
    action.SetDurationConfig();
    EXPECT_FLOAT_EQ(action.TotalDuration(), timeline.total) << timeline.id;
  }
  // The text "soon" does not disturb the constructor; it is first read as a number when the
  // durations are set.
  BattleAction unreadable = Make(8);
  EXPECT_THROW(unreadable.SetDurationConfig(), Error);
}

TEST_F(BattleActionTest, ACooldownCountsBattleTime) {
  BattleAction free = Make(1);
  EXPECT_TRUE(free.IsOutCd());
  // Asked twice to show that the question itself does not start a cooldown.
  EXPECT_TRUE(free.IsOutCd());
  BattleAction run = Make(2);
  EXPECT_FALSE(run.IsOutCd()) << "first allowed its cooldown into the battle";
}

TEST_F(BattleActionTest, WithoutAUserNothingRunsAndNothingCompletes) {
  BattleAction idle = Make(1);
  bool completed = false;
  idle.OnActionComplete = {this, [&] { completed = true; }};
  idle.SetDurationConfig();
  idle.Execute();
  // Longer than the action's 2 s, so a completion that was merely late would have been noticed.
  RunSeconds(3);
  EXPECT_FALSE(completed);
  idle.Recycle();
}

// Only neighbours of equal order share a group. Actions 1 and 2 form {1, 1}, but action 6, also of
// order 1, comes after others and starts a group of its own.
TEST_F(BattleActionTest, AnEnemyGroupsItsActionsByOrderAndSkipsTheUnreadable) {
  EnemyAttr boss;
  boss.SetEnemyAttrWithId(5);
  std::vector<std::vector<int>> orders;
  for (const auto& group : boss.BehaviorSequences) {
    std::vector<int>& groupOrders = orders.emplace_back();
    // Order 0 never joins its neighbour: actions 4 and 5 stand side by side and still give two
    // groups.
    for (const auto& action : group) {
      groupOrders.push_back(action->Order);
    }
  }
  // Actions 1, 2, 3, 4, 5 and 6; 66 does not exist and 9 cannot be read.
  EXPECT_EQ(orders, (std::vector<std::vector<int>>{{1, 1}, {2}, {0}, {0}, {1}}));
}

}  // namespace
}  // namespace velmarsk
