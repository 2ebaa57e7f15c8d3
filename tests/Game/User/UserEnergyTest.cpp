/*
 * Checks how energy refills by one point every 60 seconds up to 20, both while frames run and
 * across time away, and how the count of energy bought with ads is kept per day.
 */
#include "Support/PlayerTest.h"

namespace velmarsk {
namespace {

class UserEnergyTest : public PlayerTest {
 protected:
  /// The frame in which a timer is made may not count for it.
  void RunMinutes(int minutes) {
    RunFrames(1, 0);
    // 240 frames of 0.25 seconds make one minute, and 0.25 adds up without rounding error.
    RunFrames(minutes * 240, 0.25f);
  }
};

TEST_F(UserEnergyTest, RefillsAPointAPeriodAndNeverPastTheCap) {
  Start();
  std::vector<int> heard;
  User().OnEnergyChange = {this, [&](int energy) { heard.push_back(energy); }};

  User().SetEnergy(15);
  RunMinutes(1);
  User().SetEnergy(14);  // A second spend neither restarts nor doubles the refill.
  EXPECT_THAT(Stored("ADD_ONE_ENERGY"), Holds("1700000060"));
  User().SetEnergy(14);
  User().SetEnergy(15);
  User().SetEnergy(18);
  RunMinutes(5);
  // The repeated SetEnergy(14) is not heard, and the refill stops at 20 although five minutes
  // pass.
  EXPECT_THAT(heard, ElementsAre(15, 16, 14, 15, 18, 19, 20));
  EXPECT_THAT(Stored("ENERGY"), Holds(20));
}

TEST_F(UserEnergyTest, MayBeAboveTheCapOrBelowZero) {
  Start();
  User().SetEnergy(15);
  User().SetEnergy(23);
  User().SetEnergy(21);
  RunMinutes(2);
  ComeBackAfter(3600);
  EXPECT_EQ(User().Energy(), 21);

  User().SetEnergy(-3);
  RunMinutes(1);
  EXPECT_EQ(User().Energy(), -2);
}

// Setting the clock back costs nothing and keeps the start of the period. At 210 seconds, 210 / 60
// gives 3 whole points, and the new period starts at 210 rather than 180.
TEST_F(UserEnergyTest, RefillsForTheTimeAway) {
  Start();
  User().SetEnergy(10);
  ComeBackAfter(-7200);
  EXPECT_EQ(User().Energy(), 10);
  ComeBackAfter(7200 + 59);
  EXPECT_EQ(User().Energy(), 10);
  ComeBackAfter(151);
  EXPECT_EQ(User().Energy(), 13);
  EXPECT_THAT(Stored("ADD_ONE_ENERGY"), Holds("1700000210"));

  RunSeconds(58);  // The half period that was left over does not count.
  EXPECT_EQ(User().Energy(), 13);
  RunSeconds(3);
  EXPECT_EQ(User().Energy(), 14);
  ComeBackAfter(int64_t{100} * 365 * 86400);
  EXPECT_EQ(User().Energy(), 20);
}

// The clock starts at 22:13:20 UTC, so two hours more pass midnight. The count then reads 0 again,
// and the new day gets its own key.
TEST_F(UserEnergyTest, TheAdCountStartsOverAtMidnightWhileTheGameRuns) {
  Start();
  User().SetAdEnergyBuyTimes(2);
  Clock::Shift(2 * 3600 * 1000);
  User().SetAdEnergyBuyTimes(User().AdEnergyBuyTimes() + 1);
  EXPECT_THAT(Stored("AD_ENERGY_BUY_TIEMDS1699920000"), Holds(2));
  EXPECT_THAT(Stored("AD_ENERGY_BUY_TIEMDS1700006400"), Holds(1));
}

}  // namespace
}  // namespace velmarsk
