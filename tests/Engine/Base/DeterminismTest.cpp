/*
 * Covers what makes a run repeatable: seeded random numbers, a clock driven by frames, guarded
 * float conversions, parallel visits and the teardown order of singletons.
 */
#include <numeric>

#include "Engine/Base/Parallel.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Registry.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

using DeterminismTest = EngineTest;

TEST_F(DeterminismTest, TheSeedAloneDecidesTheGamesNumbers) {
  const auto draw = [] { return Random::Shared().Range(0, 1'000'000); };
  const int first = draw();

  Restart();
  // Drawing from the cosmetic generator must not shift the shared sequence.
  Random::Cosmetic().Value();
  EXPECT_EQ(draw(), first);

  options.seed = 2;
  Restart();
  EXPECT_NE(draw(), first);
}

TEST_F(DeterminismTest, TheVirtualClockMovesWithFramesWhateverTheTimeScale) {
  Time::SetScale(0);
  RunSeconds(2);
  // Two seconds of frames plus 60,000 ms make the 62 seconds expected below.
  Clock::Shift(60'000);
  EXPECT_EQ(Clock::UnixSeconds(), kStartTime + 62);
}

TEST_F(DeterminismTest, FloatsThatFitNoIntAreGuarded) {
  EXPECT_EQ(TruncateToInt(NAN), 0);
  EXPECT_EQ(CeilToInt(INFINITY), INT_MAX);
  // This float is 2^31, one more than the largest int.
  EXPECT_EQ(TruncateToInt(2147483648.0f), INT_MAX);
  EXPECT_EQ(FloorToInt(-1e20f), INT_MIN);
  EXPECT_EQ(RoundToInt(2.5f), 2);
}

TEST_F(DeterminismTest, ParallelForEachVisitsEachItemOnce) {
  for (const size_t count : {0, 3, 10'000}) {
    std::vector<int> visits(count);
    ParallelForEach(visits, [](int& visit) { ++visit; });
    EXPECT_THAT(visits, ::testing::Each(1));
  }
}

std::string tornDown;

struct Older {
  ~Older() { tornDown += "older "; }
};

struct Younger {
  // Asking for Older here completes it before Younger, so teardown in reverse order destroys
  // Younger first and its dependency is still there.
  Younger() { Registry::Get<Older>(); }
  ~Younger() { tornDown += "younger "; }
};

TEST_F(DeterminismTest, SingletonsEndWithTheApplicationYoungestFirst) {
  tornDown.clear();
  Registry::Get<Younger>();
  Restart();
  EXPECT_EQ(tornDown, "younger older ");
  EXPECT_EQ(Registry::Find<Older>(), nullptr);
}

}  // namespace
}  // namespace velmarsk
