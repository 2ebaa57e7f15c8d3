/*
 * Checks what the analytics, attribution, social and crash services report, by reading the lines
 * the sandbox logs. Services are started as in the game, then events are posted through TaTool or
 * pushed in through the attribution service's own callbacks. Options and faults have to be set
 * before StartServices, since much of the reporting happens during the start.
 */
#include "Core/Plugins/AttributionManager.h"
#include "Core/Plugins/TaTool.h"
#include "Core/Settings.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Template.h"
#include "Engine/Services/DeviceServices.h"
#include "Game/Data/GlobalData.h"
#include "Game/Platforms/PlatformManager.h"
#include "Game/Tools/GameToolTexts.h"
#include "Support/ServicesTest.h"

namespace velmarsk {
namespace {

using ::testing::EndsWith;
using ::testing::SizeIs;

class ReportingTest : public ServicesTest {
 protected:
  static AttributionService& Attribution() { return *DeviceServices::Instance().attribution; }
};

TEST_F(ReportingTest, ServicesStartOnceAndOutlastTheirScene) {
  AddContent("Scenes/Empty.xml", "<Scene/>");
  StartServices();
  Scene::Instance().Load("Empty");
  RunFrames(3);
  // A second copy of the services appears after the scene change. It must give way to the first,
  // or each of the lines below would be logged twice.
  Instantiate(Assets::Require<Template>("Prefab/Services"));
  RunFrames(5);

  for (const char* once : {"analytics: automatic events 51", "attribution: start", "event=AttributionConversion",
                           "social: activation event", "crash: uncaught errors are fatal", "rewarded loaded"}) {
    EXPECT_THAT(Logged(once), SizeIs(1)) << once;
  }
  EXPECT_THAT(Scene::Instance().FindComponents<AttributionManager>(), SizeIs(1));
  EXPECT_THAT(Logged("AttributionData"), IsEmpty()) << "the install is organic";
  // An id that was not set and one that is empty both fail here, because value_or turns the first
  // into the second.
  EXPECT_NE(PlatformManager::PF().Gaid.value_or(""), "");
}

TEST_F(ReportingTest, FailingServicesDisturbNothing) {
  // All the faults are on together, so no service can lean on another that works. Starting up and
  // posting an event must both get through without throwing.
  for (const Fault fault : {Fault::Attribution, Fault::Analytics, Fault::Social, Fault::Crash, Fault::AdvertisingId}) {
    Sandbox::SetFault(fault, true);
  }
  StartServices();
  TaTool::PostEvent(TaEventId::LevelUp);
  EXPECT_EQ(PlatformManager::PF().Gaid, "");
  for (const char* service : {"analytics:", "social:", "crash:"}) {
    EXPECT_THAT(Logged(service), IsEmpty());
  }
}

TEST_F(ReportingTest, TheEditorReportsNothing) {
  options.isEditor = true;
  // The option is changed on a running game, so a restart is needed for the start-up code to see
  // it.
  Restart();
  StartServices();
  TaTool::PostLogin("someone");
  TaTool::PostEvent(TaEventId::LevelUp);
  GameHooks::Instance().sendAttributionEvent(AttributionEventId::GameTimeTotal, {{"Min", "30"}});
  EXPECT_THAT(Logged("analytics:"), IsEmpty());
  EXPECT_THAT(Logged("attribution:"), IsEmpty());
}

TEST_F(ReportingTest, EventsCarryServerTimeAndRefuseReservedNames) {
  StartServices();
  TimerManager::SetServerTime(1'800'000'000);
  TaTool::PostEventWithValue(TaEventId::BattleRound, {{"round", "2"}});
  // A caller may not supply event_time itself, as it is filled in from the server's clock. The
  // refused event leaves no line, so the next check finds just the one with round 2.
  EXPECT_THAT(ErrorOf([] {
                TaTool::PostEventWithValue(TaEventId::BattleRound, {{"event_time", "0"}});
              }),
              HasSubstr("event_time"));
  EXPECT_THAT(Logged("BattleRound"),
              ElementsAre("analytics: client_event event=BattleRound activity_time=" +
                          GameTool::GetTimeShow(1'800'000'000) + " event_time=1800000000 round=2"));

  // The raw device id is used as the account here. The login must be logged once, while that id
  // may not show up in any line.
  TaTool::PostLogin(GlobalData::Instance().DeviceID());
  TaTool::PostUserData({});
  EXPECT_THAT(Logged("#account_id="), SizeIs(1));
  EXPECT_THAT(Logged(GlobalData::Instance().DeviceID()), IsEmpty());
}

TEST_F(ReportingTest, CampaignAndAdComeFromTheFieldsOfTheirNetwork) {
  StartServices();
  // The same data gives a different result for each source. The first takes adset and adgroup, the
  // second campaign and af_ad, the third only the campaign, and an unknown source takes neither.
  const std::pair<std::string, std::string> cases[] = {
      {Settings::Get("attributionSocialSource"), "campaign=set ad=group"},
      {Settings::Get("attributionGameAdsSource"), "campaign=spring ad=7"},
      {"sandbox_search_ads", "campaign=spring ad="},
      {"other", "campaign= ad="},
  };
  for (const auto& [source, expected] : cases) {
    // Here af_ad is a number and af_adset is null, and af_channel is missing altogether. They must
    // come out as 7 and as two empty fields, not as errors.
    Attribution().onAppOpen(R"({"af_status":"Non-organic","campaign":"spring","af_ad":7,"af_adset":null,)"
                            R"("adset":"set","adgroup":"group","media_source":")" +
                            source + "\"}");
    EXPECT_THAT(Logged("analytics: user").back(), EndsWith(fmt::format("media_source={} {}", source, expected)));
  }
  // This callback must add no event, so the count stays at the four from the loop.
  Attribution().onConversion("");
  EXPECT_THAT(Logged("event=AttributionData"), SizeIs(4));
  // The raw fields are reported whatever the source, so "other" still shows the campaign that its
  // user properties leave out.
  EXPECT_THAT(Logged("event=AttributionData").back(),
              EndsWith("other campaign=spring af_adset= af_ad=7 adset=set adgroup=group af_channel="));
}

TEST_F(ReportingTest, OnlyADeepLinkWithAChannelChangesIt) {
  StartServices();
  // Name and value are the same text, so the channel shows which link set it. The second link is
  // reported as a deep link but leaves the channel as it was.
  for (const char* name : {"af_channel", "level"}) {
    Attribution().onDeepLink({.status = DeepLink::Status::Found, .parameters = EventProperties{{name, name}}});
  }
  EXPECT_EQ(AttributionManager::Instance().DeepLinkChannelName, "af_channel");
  EXPECT_THAT(Logged("event=AttributionCh"), SizeIs(1));
  EXPECT_THAT(Logged("event=AttributionDeeplink").back(), EndsWith(R"(deepLink={"level":"level"})"));
}

}  // namespace
}  // namespace velmarsk
