/*
 * Follows the countdown of a timed destroyer through disabling, deactivating and a paused clock,
 * each of which must leave the object alive.
 */
#include "Engine/Physics/TimedDestroyer.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

using TimedDestroyerTest = EngineTest;

TEST_F(TimedDestroyerTest, DestroysAfterItsDelayOfGameTimeAndCountsAnewWhenEnabledAgain) {
  const Ref<GameObject> wreck = Spawn(R"(<TimedDestroyer delay="1"/>)");
  const Ref<GameObject> spare = Spawn(R"(<TimedDestroyer delay="0.1" enabled="false"/>)");
  const Ref<TimedDestroyer> destroyer = wreck->GetComponent<TimedDestroyer>();

  RunSeconds(0.9f);
  EXPECT_NEAR(destroyer->Remaining(), 0.1f, 1e-3f);
  destroyer->SetEnabled(false);
  // While disabled there is no count at all, so the time left is infinite rather than the 0.1 it
  // had reached.
  EXPECT_EQ(destroyer->Remaining(), INFINITY);
  RunSeconds(2);
  destroyer->SetEnabled(true);
  RunSeconds(0.9f);
  ASSERT_TRUE(wreck) << "the first count was forgotten";

  wreck->SetActive(false);
  wreck->SetActive(true);
  Time::SetScale(0);
  RunSeconds(5);
  ASSERT_TRUE(wreck) << "a paused game keeps it, and deactivating started the count again";
  Time::SetScale(1);
  // Only time since the reactivation counts: 0.9 is short of the delay of 1, and 0.2 more passes
  // it.
  RunSeconds(0.9f);
  EXPECT_TRUE(wreck);
  RunSeconds(0.2f);
  EXPECT_FALSE(wreck);
  EXPECT_TRUE(spare) << "one that was never enabled never counts";
}

}  // namespace
}  // namespace velmarsk
