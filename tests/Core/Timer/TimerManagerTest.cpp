/*
 * Checks TimerManager's repeating timers, their clean-up and its day and week limits, with frame
 * lengths chosen by the tests.
 */
#include "Core/Timer/TimerManager.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

using TimerManagerTest = GameTest;

TEST_F(TimerManagerTest, ATimerFiresAsOftenAsAskedButOnceAFrameAtMost) {
  std::map<int, int> firesByTimes;
  for (const int times : {0, 1, 2, TimerManager::kEndless}) {
    TimerManager::Register(0.1f, {this, [&, times] { ++firesByTimes[times]; }}, times);
  }
  // The frame covers two intervals but fires once, leaving 0.15. The next short frame uses up 0.1
  // of that, and three frames of 0.1 bring the endless timer to five.
  RunFrames(1, 0.25f);
  EXPECT_EQ(firesByTimes[TimerManager::kEndless], 1);
  RunFrames(5, 0.001f);
  EXPECT_EQ(firesByTimes[TimerManager::kEndless], 2) << "the rest of the long frame is carried over";
  RunFrames(3, 0.1f);

  // Asking for 0 times still fires once. The third timer, 1003, is spent, while the endless 1004
  // lives on.
  EXPECT_EQ(firesByTimes, (std::map<int, int>{{0, 1}, {1, 1}, {2, 2}, {TimerManager::kEndless, 5}}));
  EXPECT_EQ(TimerManager::GetTimer(1003), nullptr);
  EXPECT_NE(TimerManager::GetTimer(1004), nullptr);
}

TEST_F(TimerManagerTest, AThrowingActionStillExpiresAndCostsTheOthersNothing) {
  int fires = 0;
  auto owner = std::make_unique<Tracked>();
  TimerManager::Register(0, [] { throw Error("broken"); });
  TimerManager::Register(0, {this, [&] { ++fires; }});
  const int orphan = TimerManager::Register(0, {owner.get(), [&] { ++fires; }}, TimerManager::kEndless);
  // The owner is gone before the first frame, so its endless timer must vanish without firing.
  owner.reset();
  RunFrames(3);

  EXPECT_EQ(fires, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre("timer: broken"));
  EXPECT_EQ(TimerManager::GetTimer(orphan), nullptr);
}

TEST_F(TimerManagerTest, DaysAndWeeksFollowTheServersClockInUtc) {
  constexpr int64_t kMonday = 1'700'438'400;
  EXPECT_EQ(TimerManager::TodayZeroTime(), 1'699'920'000);
  EXPECT_EQ(TimerManager::NextWeekZeroTime(), kMonday);

  // This is the last second of Sunday. One second later it is Monday, and the next week starts
  // seven days on. TimeStamp has moved by that second alone, untouched by the server time.
  TimerManager::SetServerTime(kMonday - 1);
  EXPECT_EQ(TimerManager::NextWeekZeroTime(), kMonday);
  RunSeconds(1);
  EXPECT_EQ(TimerManager::NextWeekZeroTime(), kMonday + 7 * TimerManager::kSecondsPerDay);
  EXPECT_EQ(TimerManager::TimeStamp(), kStartTime + 1);
}

}  // namespace
}  // namespace velmarsk
