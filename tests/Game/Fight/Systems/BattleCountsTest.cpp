/*
 * Checks the counters that run beside a battle: gold and kills, the smoothed frame rate, the
 * notices of coming events, and the values of the virtual stick. The battle tests share the
 * FightManager singleton, whose systems the fixture creates and whose statistics it initialises
 * once the level table is loaded. Results are read from the manager, from the systems' fields or
 * from events recorded in a vector. The stick test needs no framework and works on an object of
 * its own.
 */
#include "Core/Event/EventCenter.h"
#include "Engine/Render/Camera.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Systems/NotificationSystem.h"
#include "Game/Fight/Systems/StatisticsSystem.h"
#include "Game/Joystick/VirtualInputManager.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

class BattleCountsTest : public GameTest {
 protected:
  BattleCountsTest() {
    // Each entry starts with its second and its type. The entry at 20 stands first, yet the two at
    // 5 are announced before it, so the order in the row does not decide.
    AddTable("tbbattlelevelmain", "Id\tEvent\n1\t20|2|3,5|1|2,9|7|1,5|1|4");
    StartFramework();
    Fight().CreateSystems();
    Fight().Statistics()->Initialize();
  }

  static FightManager& Fight() { return FightManager::Instance(); }
};

TEST_F(BattleCountsTest, GoldIsCountedUntilTheReleaseAndKillsAreAnnounced) {
  std::vector<int> kills;
  EventCenter::Instance().On<int>(EventId::KillNumberUpdate, {this, [&](int count) { kills.push_back(count); }});
  EventCenter& events = EventCenter::Instance();
  events.Emit<int>(EventId::GoldCoinUpdate, 5);
  events.Emit<int>(EventId::GoldCoinUpdate, 7);
  Fight().Statistics()->AddKilledEnemy();
  Fight().Statistics()->AddKilledEnemy();
  Fight().Statistics()->Release();
  // Sent after the release, so it is not heard: the gold stays at 5 + 7 = 12.
  events.Emit<int>(EventId::GoldCoinUpdate, 100);

  EXPECT_EQ(Fight().GetGoldNum(), 12);
  EXPECT_EQ(Fight().GetKilledNum(), 2);
  EXPECT_EQ(kills, (std::vector<int>{1, 2}));
  EXPECT_EQ(Fight().IncrTime(), 1);
  // The reset takes only the round's clock back: the next second is 1 again, while the time used
  // goes on to 2.
  Fight().ResetRoundTime();
  EXPECT_EQ(Fight().IncrTime(), 1);
  EXPECT_EQ(Fight().GetUseTime(), 2);
}

TEST_F(BattleCountsTest, TheFrameRateIsSmoothedAndSlowFramesAreCountedInARow) {
  StatisticsSystem& statistics = *Fight().Statistics();
  statistics.OnUpdate();
  EXPECT_GT(statistics.Fps, 100) << "the first sample starts from nothing";
  for (int i = 0; i < 60; ++i) {
    Time::BeginFrame(0.1f);
    statistics.OnUpdate();
  }
  EXPECT_NEAR(statistics.Fps, 10, 0.5f);
  // The smoothed rate begins above 100 and takes some of the 60 slow frames to fall, so the bound
  // is well below 60.
  EXPECT_GT(statistics.LowFpsCount, 30);
  for (int i = 0; i < 40; ++i) {
    Time::BeginFrame(0.001f);
    statistics.OnUpdate();
  }
  // Fast frames set the count back to 0 instead of merely halting it.
  EXPECT_EQ(statistics.LowFpsCount, 0);
}

TEST_F(BattleCountsTest, NoticesComeSixSecondsAheadOneASecondAndZoomTheCameraOut) {
  std::vector<int> coming;
  EventCenter::Instance().On<int>(EventId::BATTLE_EVENT_COMING, {this, [&](int id) { coming.push_back(id); }});
  const Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->halfHeight = 10;
  Fight().FollowCamera = camera->Object();
  NotificationSystem& notices = *Fight().Notifications();
  notices.AddNotification(1);
  EXPECT_EQ(notices.Pending(), 3u) << "an entry of another type is skipped";

  // A tick is a second apart, time enough for each zoom to end.
  const auto tick = [&] {
    notices.OnUpdate1000ms();
    RunSeconds(1.1f);
  };
  tick();  // The tide at 5 is within six seconds of the start.
  tick();  // So is the second one at 5, though not in the same second.
  tick();
  EXPECT_EQ(coming, (std::vector<int>{0, 0}));
  // 14 seconds on, the entry at 20 is exactly six seconds away, which already counts as near
  // enough. At the third tick above it was still 20 away and stayed silent.
  for (int second = 0; second < 14; ++second) {
    Fight().IncrTime();
  }
  tick();
  EXPECT_EQ(coming, (std::vector<int>{0, 0, 0})) << "the boss has no spawn to name yet";
  EXPECT_FLOAT_EQ(camera->halfHeight, 19);
}

TEST(VirtualInputTest, TheStickGivesItsDirectionAndAngle) {
  VirtualInputManager input;
  input.SetStick({0, -1});
  EXPECT_FLOAT_EQ(input.Angle, -90);
  EXPECT_EQ(input.LastDirection, Vec3(0, -1, 0));
  input.SetStick({0, 0});
  EXPECT_EQ(input.Direction, Vec3(0));
  EXPECT_FLOAT_EQ(input.Angle, 0);
  input.SetStick({1, 1});
  // Reset clears the current values but leaves LastAngle at the 45 degrees of (1, 1).
  input.Reset();
  EXPECT_EQ(input.Horizontal, 0);
  EXPECT_EQ(input.Ratio, 1);
  EXPECT_FLOAT_EQ(input.LastAngle, 45);
}

}  // namespace
}  // namespace velmarsk
