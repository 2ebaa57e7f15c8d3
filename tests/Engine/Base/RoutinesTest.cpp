/*
 * Runs coroutines under the engine's frames and checks when their waits end, what stops them and
 * how nested tasks hand back results. Each routine reports through a pointer to a local of the
 * test, which must outlive it.
 */
#include "Engine/Base/Routines.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

Task<> CountAfter(Wait wait, int* count) {
  co_await wait;
  ++*count;
}

Task<int> Fetch(bool fail) {
  co_await Wait::Frame();
  co_return fail ? throw Error("no such row") : 7;
}

// The first fetch brings the sum to 7. The second throws out of its co_await, so the -1 is never
// written.
Task<> FetchTwice(int* sum) {
  *sum += co_await Fetch(false);
  *sum += co_await Fetch(true);
  *sum = -1;
}

using RoutinesTest = EngineTest;

TEST_F(RoutinesTest, OnlyRealWaitsEndWhileTimeStandsStill) {
  int scaled = 0;
  int real = 0;
  Time::SetScale(0);
  Routines::Start(this, CountAfter(Wait::Seconds(0.1f), &scaled));
  Routines::Start(this, CountAfter(Wait::FixedStep(), &scaled));
  Routines::Start(this, CountAfter(Wait::RealSeconds(0.1f), &real));
  RunSeconds(1);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(real, 1);

  Time::SetScale(2);
  RunFrames(2);
  EXPECT_EQ(scaled, 1);
  RunFrames(1);
  EXPECT_EQ(scaled, 2);
}

TEST_F(RoutinesTest, ARoutineEndsWithItsOwnerOrWhenStopped) {
  int count = 0;
  int survivors = 0;
  const auto destroyed = GameObject::Create("Destroyed")->AddComponent<Component>();
  const auto hidden = GameObject::Create("Hidden")->AddComponent<Component>();
  Routines::Start(destroyed, CountAfter(Wait::Frame(), &count));
  hidden->StartRoutine(CountAfter(Wait::Frame(), &count));
  Routines::Stop(Routines::Start(this, CountAfter(Wait::Frame(), &count)));
  // This one is tied only to the component's life, so it survives deactivation. The one begun with
  // StartRoutine ends when its object is hidden, and showing the object again does not revive it.
  Routines::Start(hidden, CountAfter(Wait::Frame(), &survivors));

  destroyed->Object().Destroy();
  hidden->Object().SetActive(false);
  hidden->Object().SetActive(true);
  RunFrames(2);

  EXPECT_EQ(count, 0);
  EXPECT_EQ(survivors, 1);
}

TEST_F(RoutinesTest, NestedTasksPassResultsAndErrorsUp) {
  int sum = 0;
  const Lifetime routine = Routines::Start(this, FetchTwice(&sum));
  RunFrames(3);

  EXPECT_EQ(sum, 7);
  EXPECT_FALSE(routine.IsAlive());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no such row")));
}

}  // namespace
}  // namespace velmarsk
