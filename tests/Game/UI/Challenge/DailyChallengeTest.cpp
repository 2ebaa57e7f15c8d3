/*
 * Checks the daily challenge panel against replies that the test writes in the server's place:
 * what the three boxes and the difficulty marks show, which taps send a request, and what starting
 * a battle changes. Showing the panel asks for today's battle while no record is held. The reply
 * becomes a record in the user's data, and the panel draws its boxes from that. Sent requests are
 * kept until a test takes them, so an empty list after a tap proves that nothing was sent.
 */
#include "Core/Text/TextPlus.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Base/Time.h"
#include "Engine/Render/Screenshot.h"
#include "Engine/Scene/Template.h"
#include "Game/Common/UIManager.h"
#include "Game/Fight/FightManager.h"
#include "Game/UI/Battle/BattleAffixesBase.h"
#include "Game/UI/Battle/RewardItem.h"
#include "Game/UI/Challenge/DailyChallenge.h"
#include "Game/UI/Item/CommonChestBubbleBase.h"
#include "Game/UI/MainUI/ButtonRewardBase.h"
#include "Support/GameServerTest.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

/// The shipped panel, with today's battle 301 and box rewards of gold 100, 200 and 300.
class DailyChallengeTest : public GameServerTest {
 protected:
  DailyChallengeTest() {
    AddTable("tbdataconfig",
             "Id\tValue\n503\t100101|60\n540\t3000|6000|9000\n904\t7001|7002|7003\n905\t1|ff7a70,2|6fdb57");
    AddTable("tbreward", "Id\tType\tContent\n7001\t0\t1|100\n7002\t0\t1|200\n7003\t0\t1|300");
    // The three difficulties of battle 301 have one, two and three affixes, so the number of rows
    // in the affix window tells which difficulty it was opened for.
    AddTable("tbplaychallengedaily", "Id\tAffixesLevel1\tAffixesLevel2\tAffixesLevel3\n301\t1\t1|2\t3|1|2");
    AddContent("Scenes/Fight.xml", "<Scene/>");
    // A bare window in place of the shipped one, there for a started battle to close.
    AddContent("Prefab/UI/GamePlay/_PlayChallengeDailyEventMain.xml",
               "<Object name='Challenges' anchor='fill'><BlankWindow/></Object>");
    Connect();
    RunFrames();
  }

  Ref<GameObject> ShowPanel() {
    const Ref<GameObject> panel =
        Instantiate(Assets::Load<Template>("Prefab/UI/GamePlay/DailyChallenge"), UIManager::Instance().MainUILayer);
    RunFrames(2);
    return panel;
  }

  static DailyChallengeBase& View(const Ref<GameObject>& panel) { return *panel->GetComponent<DailyChallengeBase>(); }

  /// One letter a box: claimed, ! claimable, - neither.
  static std::string Boxes(const Ref<GameObject>& panel) {
    std::string boxes;
    for (const Ref<ButtonRewardBase>& box : View(panel).RewardButtons) {
      // Claimed is looked at first, so a box showing both images would read as C.
      boxes += box->ClaimedImg->IsActiveSelf() ? 'C' : box->RedDot->IsActiveSelf() ? '!' : '-';
    }
    return boxes;
  }

  static std::string Marks(const Ref<GameObject>& panel) {
    std::string marks;
    for (const Ref<GameObject>& mark : View(panel).LevelIcons) {
      marks += mark->IsActiveSelf() ? '1' : '0';
    }
    return marks;
  }

  void AnswerToday(const Json& record) {
    Answer(RequestId::BATTLE_MAIN_LEVEL_GET, {{"todayBattleId", 301}, {"battleDaily", record}});
  }

  static int AffixRows() {
    const Ref<BattleAffixesBase> window = Scene::Instance().FindComponent<BattleAffixesBase>();
    return window ? static_cast<int>(window->Object().GetComponentsInChildren<RewardItem>().size()) : 0;
  }
};

TEST_F(DailyChallengeTest, BeforeTheReplyNothingIsPassedOrClaimableAndStartAndTheAffixesDoNothing) {
  const Ref<GameObject> panel = ShowPanel();
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(400 {"battleType":4})"));
  EXPECT_EQ(Boxes(panel), "---");
  EXPECT_EQ(Marks(panel), "010") << "a fresh panel chooses the second difficulty";

  View(panel).OnRewardBoxClick(0);
  EXPECT_TRUE(View(panel).ChestRewardShow->Object().IsActiveSelf()) << "a box of no record only previews";
  View(panel).OnShowAffixesClick();
  const int energy = User().Energy();
  // Marker values: a start that went through would replace level 5 with the day's battle.
  FightManager::Instance().FightParam = {.FightLevelID = 5, .Diff = 2, .TableId = 4};
  View(panel).OnStartChallengeClick();
  RunFrames(10);
  EXPECT_EQ(User().Energy(), energy);
  EXPECT_EQ(FightManager::Instance().FightParam.FightLevelID, 5);
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::BattleAffixes));
  EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(DailyChallengeTest, TheRecordDrawsTheBoxesAndOnlyAPassedUnclaimedBoxAsksTheServer) {
  const Ref<GameObject> panel = ShowPanel();
  TakeRequests();
  AnswerToday({{"maxPassDiff", 2}, {"receivedReward", {1}}});  // The flags stop short: the rest read 0.
  EXPECT_EQ(User().DailyChallengeBattleId, 301);
  // The record passes difficulties 1 and 2. The first box has its flag set, the second is passed
  // with its flag missing and so can be claimed, and the third is not passed.
  EXPECT_EQ(Boxes(panel), "C!-");
  TakeScreenshot().SavePng("daily-challenge-boxes.png");

  View(panel).OnRewardBoxClick(0);
  View(panel).OnRewardBoxClick(2);
  EXPECT_THAT(TakeRequests(), IsEmpty());
  const CommonChestBubbleBase& bubble = *View(panel).ChestRewardShow;
  EXPECT_TRUE(bubble.Object().IsActiveSelf()) << "the third box previews its reward";
  EXPECT_EQ(Screen::TextOf(*bubble.ContentReward), "x300");

  // Boxes count from 0 and difficulties from 1, so box 1 asks for difficulty 2.
  View(panel).OnRewardBoxClick(1);
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(1809 {"diffIds":[2]})"));
  const int64_t gold = User().GoldCoins();
  Answer(RequestId::DAILY_CHALLENGE_CHEST, {{"reward", {{"resource", {{"1", 200}}}, {"items", Json::array()}}},
                                            {"battleDaily", {{"maxPassDiff", 2}, {"receivedReward", {1, 1, 0}}}}});
  RunFrames(2);
  EXPECT_EQ(User().GoldCoins(), gold + 200);
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::CommonRewardPop));
  EXPECT_EQ(Boxes(panel), "CC-");

  // The record is the run's: a later panel draws it at once and asks nothing.
  const Ref<GameObject> later = ShowPanel();
  EXPECT_EQ(Boxes(later), "CC-");
  EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(DailyChallengeTest, AReplyThatCannotBeReadWholeIsDroppedAndLeavesTheHeldRecord) {
  const Ref<GameObject> panel = ShowPanel();
  AnswerToday({{"maxPassDiff", 1}, {"receivedReward", {0, 0, 0}}});
  // Neither reply has a readable record: the first lacks battleDaily and the second holds text
  // there. Each one answers a request of its own, sent just before it.
  for (const Json& reply : {Json{{"todayBattleId", 301}}, Json{{"todayBattleId", 301}, {"battleDaily", "soon"}}}) {
    DailyChallenge::RequestToday();
    Answer(RequestId::BATTLE_MAIN_LEVEL_GET, reply);
  }
  // A reward that cannot be read, and a refusal with no data, as a second tap on a box being claimed gets.
  for (const Json& reply :
       {Json{{"reward", "lots"}, {"battleDaily", {{"maxPassDiff", 1}, {"receivedReward", {1}}}}}, Json(nullptr)}) {
    // The first of these replies carries a good record that marks the box as claimed, yet its
    // unreadable reward drops the whole reply. The box therefore stays claimable, and the second
    // pass can ask again.
    View(panel).OnRewardBoxClick(0);
    Answer(RequestId::DAILY_CHALLENGE_CHEST, reply);
  }
  EXPECT_EQ(User().DailyChallenge()->MaxPassDiff, 1);
  EXPECT_EQ(Boxes(panel), "!--");
}

TEST_F(DailyChallengeTest, TheAffixesAndStartFollowTheChosenDifficulty) {
  const Ref<GameObject> panel = ShowPanel();
  AnswerToday({{"maxPassDiff", 0}, {"receivedReward", Json::array()}});
  View(panel).OnShowAffixesClick();
  RunFrames(2);
  EXPECT_EQ(AffixRows(), 2) << "the second difficulty's affixes";
  UIManager::Instance().CloseAllUI();

  // A challenge started from the challenge window must not play under it, nor count as the last chapter played.
  UIManager::Instance().OpenUI(UIDataInfo::PlayChallengeDailyEventMain);
  RunFrames(2);
  ASSERT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::PlayChallengeDailyEventMain));
  // The buff and the chapter's table are left over from another battle, and the start has to clear
  // both.
  FightManager::Instance().FightParam = {.FightLevelID = 5, .BuffList = {3}, .Diff = 2, .TableId = 4};
  const int energy = User().Energy();
  // Index 0 is the first difficulty, which reaches the battle as Diff 1.
  View(panel).OnLevelChange(0);
  EXPECT_EQ(Marks(panel), "100");
  View(panel).OnStartChallengeClick();
  RunFrames(10);
  const FightParam& param = FightManager::Instance().FightParam;
  EXPECT_EQ(std::tuple(param.FightLevelID, param.Diff, param.TableId), std::tuple(301, 1, 0));
  EXPECT_THAT(param.BuffList, IsEmpty());
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::PlayChallengeDailyEventMain));
  EXPECT_EQ(User().Energy(), energy - 5) << "the battle takes its energy, the panel tests none";
  EXPECT_EQ(User().DailyChallenge()->MaxPassDiff, 0);
}

TEST_F(DailyChallengeTest, TheCountdownRunsToMidnightAndIsSetOnlyWhenThePanelShows) {
  // The shift is in milliseconds and moves the test clock from 22:13:20 to 23:00:00, which is
  // 2,800 seconds or 2,800,000 ms. One hour is then left until midnight.
  Clock::Shift((23 * 3600 - (22 * 3600 + 13 * 60 + 20)) * int64_t{1000});  // 23:00 UTC
  const Ref<GameObject> panel = ShowPanel();
  const auto shown = [&] { return Screen::TextOf(View(panel).RefreshTimeText->Object()); };
  EXPECT_EQ(shown(), "New challenge in 01h 00m");
  RunSeconds(90);
  EXPECT_EQ(shown(), "New challenge in 01h 00m");
  // Hiding and showing the panel sets the text again: 3600 - 90 = 3510 seconds, or 58m 30s. Under
  // an hour the text gives minutes and seconds in place of hours and minutes.
  panel->SetActive(false);
  panel->SetActive(true);
  EXPECT_EQ(shown(), "New challenge in 58m 30s");
}

}  // namespace
}  // namespace velmarsk
