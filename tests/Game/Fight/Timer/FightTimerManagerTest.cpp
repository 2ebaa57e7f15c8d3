/*
 * Drives the battle's repeating timers and delayed tasks through simulated frames and checks when
 * their callbacks run. Each test registers callbacks that count or record their calls, advances
 * time with RunSeconds or RunFrames and compares the result. The timer manager is static, so its
 * timers outlive a test body whose locals the callbacks capture by reference; the fixture
 * therefore clears them when it is destroyed. Pausing goes through the event center rather than a
 * call on the manager.
 */
#include "Core/Event/EventCenter.h"
#include "Game/Fight/Timer/CoroutineManager.h"
#include "Game/Fight/Timer/FightTimerManager.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

class FightTimerManagerTest : public GameTest {
 protected:
  FightTimerManagerTest() { StartFramework(); }
  ~FightTimerManagerTest() override { FightTimerManager::ClearTimers(); }

  static void Pause(bool isPaused) { EventCenter::Instance().Emit<bool>(EventId::PAUSE_BEHAVIOUR_EVENT, isPaused); }
};

TEST_F(FightTimerManagerTest, TimersStandStillForThePauseAndFollowTheSpeed) {
  int fires = 0;
  // The repeat count is the largest int, so the timer cannot run out of fires during the test.
  const int tag = FightTimerManager::Register(1, {this, [&] { ++fires; }}, 2147483647);
  EXPECT_GE(tag, 1001);
  RunSeconds(2.1f);  // The host starts ticking in the frame after it is made.
  EXPECT_EQ(fires, 2);

  Pause(true);
  RunSeconds(3);
  EXPECT_EQ(fires, 2);
  const float pausedClock = FightTimerManager::ElapsedTime();
  RunSeconds(1);
  EXPECT_EQ(FightTimerManager::ElapsedTime(), pausedClock);

  Pause(false);
  Time::SetScale(2);
  // At double scale one second advances timers by two, which adds the fires at 3 and 4 to those at
  // 1 and 2.
  RunSeconds(1);
  Time::SetScale(1);
  EXPECT_EQ(fires, 4) << "the speed setting speeds timers up";
}

TEST_F(FightTimerManagerTest, TimesZeroAndOneFireOnceAndALongFrameFiresOnce) {
  std::map<int, int> firesByTimes;
  for (const int times : {0, 1, 3}) {
    // The count is captured by value because the loop variable is gone by the time the timer
    // fires.
    FightTimerManager::Register(0.1f, {this, [&, times] { ++firesByTimes[times]; }}, times);
  }
  RunFrames(2);  // The host starts ticking in its first frame.
  // A frame of 0.25 covers two intervals of 0.1 but yields one fire. At least 0.15 is left, so the
  // next frame of only 0.001 fires again.
  RunFrames(1, 0.25f);
  EXPECT_EQ(firesByTimes[3], 1);
  RunFrames(1, 0.001f);
  EXPECT_EQ(firesByTimes[3], 2) << "the rest of the long frame is carried over";
  RunSeconds(1);
  EXPECT_EQ(firesByTimes, (std::map<int, int>{{0, 1}, {1, 1}, {3, 3}}));
}

TEST_F(FightTimerManagerTest, ClearingEndsTheTimersTheClockAndTheHostButNotTheTags) {
  int fires = 0;
  const int first = FightTimerManager::Register(0.5f, {this, [&] { ++fires; }}, -1);
  RunSeconds(1.01f);
  EXPECT_GT(FightTimerManager::ElapsedTime(), 0.9f);
  EXPECT_NE(FightTimerManager::GetTimer(first), nullptr);

  FightTimerManager::ClearTimers();
  EXPECT_EQ(FightTimerManager::ElapsedTime(), 0);
  EXPECT_EQ(FightTimerManager::GetTimer(first), nullptr);
  FightTimerManager::ClearTimer(first);  // Unknown tags are ignored.

  const int second = FightTimerManager::Register(0.5f, {this, [&] { ++fires; }}, -1);
  EXPECT_GT(second, first);
  // Counting starts afresh here; a leftover second host would advance the timer twice per frame
  // and give about four fires instead of two.
  fires = 0;
  RunSeconds(1.01f);
  EXPECT_EQ(fires, 2) << "one host ticks, not two";
}

TEST_F(FightTimerManagerTest, ARestartedTimerWaitsAgainInItsPlaceAndOneThatFiredItsLastIsNotRestarted) {
  std::vector<int> order;
  const int restarted = FightTimerManager::Register(1, {this, [&] { order.push_back(1); }}, 1);
  RunFrames(2, 0.3f);  // The host starts ticking in its first frame.
  ASSERT_TRUE(FightTimerManager::Restart(restarted));
  const int later = FightTimerManager::Register(1, {this, [&] { order.push_back(2); }}, 1);
  // Three frames make 0.9, still short of 1. Without the restart the first timer would have kept
  // its earlier 0.3 and fired at 1.2.
  RunFrames(3, 0.3f);
  EXPECT_TRUE(order.empty()) << "the restarted one counts from nothing, as a new one does";
  RunFrames(1, 0.3f);
  EXPECT_EQ(order, (std::vector<int>{1, 2})) << "both fire in the same pass, the restarted one in its old place";
  EXPECT_FALSE(FightTimerManager::Restart(restarted));
  EXPECT_FALSE(FightTimerManager::Restart(later));

  // Asked from its own last fire, it stays spent.
  int fires = 0;
  int self = 0;
  // The callback reads the tag by reference, since it is only assigned once Register has returned.
  self = FightTimerManager::Register(0.1f,
                                     {this,
                                      [&] {
                                        ++fires;
                                        EXPECT_FALSE(FightTimerManager::Restart(self));
                                      }},
                                     1);
  RunSeconds(1);
  EXPECT_EQ(fires, 1);
  EXPECT_EQ(FightTimerManager::GetTimer(self), nullptr);
}

TEST_F(FightTimerManagerTest, DelayedTasksIgnoreThePauseAndRunNewestFirst) {
  std::vector<int> order;
  Pause(true);
  CoroutineManager& delayed = CoroutineManager::Instance();
  delayed.AddTask(0.1f, {this, [&] { order.push_back(1); }});
  delayed.AddTask(0.1f, {this, [&] { order.push_back(2); }});
  delayed.AddTask(1, {this, [&] { order.push_back(3); }});
  RunSeconds(0.2f);
  // Both tasks fall due together, and the one added last runs first.
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
  RunSeconds(1);
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
  Pause(false);
}

}  // namespace
}  // namespace velmarsk
