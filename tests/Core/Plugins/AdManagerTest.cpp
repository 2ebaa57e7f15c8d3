/*
 * Plays sandbox ads through AdManager and checks when a reward is granted, what gets logged and
 * how loading recovers from failure. A test sets its faults, starts the services, asks for an ad
 * and then either watches it to the end or cancels it. Rewards are counted by the fixture, while
 * reports are read back from the service log.
 */
#include "Core/Plugins/AdManager.h"
#include "Game/Const/AdTypeId.h"
#include "Game/User/UserManager.h"
#include "Support/ServicesTest.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

using ::testing::EndsWith;
using ::testing::SizeIs;

class AdManagerTest : public ServicesTest {
 protected:
  void Ask(std::string_view placement = AdTypeId::BuyEnergy) {
    AdManager::Instance().ShowRewardedAd(placement, {this, [this] { ++rewards; }});
    RunSeconds(0.3f);
  }

  // Continue is not there yet shortly after the start, so the tap has to wait. The two frames
  // after it let the reward and its log lines arrive.
  void WatchToTheEnd() {
    RunSeconds(3);
    Tap("Ad/Continue");
    RunFrames(2);
  }

  int rewards = 0;
};

TEST_F(AdManagerTest, EachWatchedAdRewardsOnceAndTheThirdIsReported) {
  StartServices();
  for (const auto placement : {AdTypeId::BuyEnergy, AdTypeId::GetCar, AdTypeId::StoreCar, AdTypeId::QuickPatrol}) {
    Ask(placement);
    WatchToTheEnd();
    EXPECT_THAT(Logged("event=ADEnd").back(), EndsWith(fmt::format("networkName=Sandbox AdTypeId={}", placement)));
    // The reward count has already risen here, so the line is missing after ads 1 and 2, appears
    // with the third and is not repeated by the fourth.
    EXPECT_THAT(Logged("attribution: RewardAdCount RewardAdCount=3"), SizeIs(rewards < 3 ? 0 : 1));
  }
  EXPECT_EQ(rewards, 4);
  EXPECT_THAT(Logged("event=ADStart"), SizeIs(4));
}

TEST_F(AdManagerTest, CancelledAdGivesNothingAndTheNextOneWorks) {
  StartServices();
  Ask();
  RunSeconds(1);
  Shoot("ad-placard.png");
  EXPECT_FALSE(IsVisible("Ad/Continue"));
  Tap("Ad/Cancel");
  RunSeconds(4);
  EXPECT_EQ(rewards, 0);
  EXPECT_THAT(Logged("ADEnd"), IsEmpty());

  Ask();
  WatchToTheEnd();
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdManagerTest, RepeatedRewardEventGrantsOnce) {
  Sandbox::SetFault(Fault::AdRewardTwice, true);
  StartServices();
  Ask();
  WatchToTheEnd();
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdManagerTest, GameTimeStandsStillBehindAnAdAndTheRewardMaySetItsSpeed) {
  StartServices();
  Time::SetScale(1.5f);
  float scaleAtReward = 0;
  // The scale must be back at 1.5 before the reward runs. Restoring it afterwards would overwrite
  // the 2 that is set here.
  const auto speedUp = [&] {
    scaleAtReward = Time::Scale();
    Time::SetScale(2);
  };
  AdManager::Instance().ShowRewardedAd(AdTypeId::BattleGameSpeed, {this, speedUp});
  const double before = Time::Now();
  RunSeconds(3.1f);
  EXPECT_EQ(Time::Now(), before);
  WatchToTheEnd();
  EXPECT_EQ(scaleAtReward, 1.5f);
  EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(AdManagerTest, WithoutAnAdThePlayerIsToldUnlessAdFree) {
  Sandbox::SetFault(Fault::AdStart, true);
  StartServices();
  Ask();
  EXPECT_THAT(Screen::TextOf(*Screen::Single("TipsText")), HasSubstr("No ad"));
  EXPECT_EQ(rewards, 0);

  // An ad-free player gets the reward without an ad, so neither request leaves an ADStart or ADEnd
  // line.
  UserManager::Instance().SetIsAdFree(true);
  Ask();
  EXPECT_EQ(rewards, 1);
  EXPECT_THAT(Logged("event=AD"), IsEmpty());
}

TEST_F(AdManagerTest, FailedLoadsBackOffUntilOneWorks) {
  Sandbox::SetFault(Fault::AdLoad, true);
  StartServices();
  // Counts game time until one more such line is logged, in steps of 0.1 seconds. The limit of 200
  // makes a missing line fail the comparison instead of looping forever.
  const auto secondsToNext = [&](std::string_view line) {
    const size_t before = Logged(line).size();
    const double start = Time::Now();
    while (Logged(line).size() == before && Time::Now() - start < 200) {
      RunFrames(1, 0.1f);
    }
    return Time::Now() - start;
  };
  // The wait doubles after each failure and stays at 64. The load that finally works still has to
  // sit out the last 64 seconds.
  for (const int wait : {2, 4, 8, 16, 32, 64, 64}) {
    EXPECT_NEAR(secondsToNext("rewarded failed to load"), wait, 0.5);
  }
  Sandbox::SetFault(Fault::AdLoad, false);
  EXPECT_NEAR(secondsToNext("rewarded loaded"), 64, 0.5);

  // The loaded ad now fails to show and has to be replaced. The earlier success has brought the
  // wait back to 2 seconds, and the 0.3 spent in Ask fits within the tolerance.
  Sandbox::SetFault(Fault::AdShow, true);
  Sandbox::SetFault(Fault::AdLoad, true);
  Ask();
  EXPECT_NEAR(secondsToNext("rewarded failed to load"), 2, 0.5);
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdManagerTest, InterstitialIsReportedAndReloaded) {
  StartServices();
  AdManager::Instance().ShowInterstitial("Any");
  // Showing uses up the loaded ad at once, and a new one must be ready by the time this one has
  // been closed.
  EXPECT_FALSE(AdManager::Instance().IsAdInterstitialLoaded());
  RunSeconds(0.3f);
  WatchToTheEnd();
  EXPECT_THAT(Logged("event=ScreenADS"), ElementsAre(HasSubstr("_Start"), EndsWith("networkName=Sandbox")));
  EXPECT_TRUE(AdManager::Instance().IsAdInterstitialLoaded());
}

}  // namespace
}  // namespace velmarsk
