/*
 * Checks the gold challenge window: which level a chapter leads to, how many tries and which items
 * it shows, and what its start button does with and without tries left. Each window test first
 * sets the tries used through a server reply, and then opens the window, which shows what is left.
 * Values planted in FightParam beforehand reveal whether a start took place and what it replaced.
 */
#include "Engine/Scene/Scene.h"
#include "Game/Common/UIManager.h"
#include "Game/Fight/FightManager.h"
#include "Game/UI/Challenge/GoldChallenge.h"
#include "Support/GameServerTest.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

/// The shipped challenge window, with three tries a day and gold levels from chapters 1, 5 and 10.
class GoldChallengeTest : public GameServerTest {
 protected:
  GoldChallengeTest() {
    AddTable("tbdataconfig", "Id\tValue\n503\t100101|60\n540\t3000|6000|9000\n701\t106|107\n901\t3");
    AddTable("tbitem",
             "Id\tType\tQuality\tIcon\n1040001\t104\t4\tImage/Item/Item_Icon_1040001\n"
             "1090001\t109\t3\tImage/Item/Item_Icon_1090001");
    AddTable("tbplaychallengegold", "Id\tUnlock\n201\t1\n202\t5\n203\t10");
    AddContent("Scenes/Fight.xml", "<Scene/>");
    Connect();
    RunFrames();
  }

  /// The tries as the lobby's start learns them.
  void TriesUsed(int used) {
    // The number sent is of tries already used, so 1 leaves 2 of the day's 3. The request goes out
    // first so that the reply has something to answer.
    FightManager::Instance().BattleMainLevelGet();
    Answer(RequestId::BATTLE_MAIN_LEVEL_GET, {{"battleGold", {{"num", used}}}});
    TakeRequests();
  }

  GoldChallengeBase& Open() {
    UIManager::Instance().OpenUI(UIDataInfo::PlayChallengeDailyEventMain);
    RunSeconds(0.5f);  // It fades in.
    return *Scene::Instance().FindComponent<GoldChallengeBase>();
  }

  static bool IsWindowOpen() { return UIManager::Instance().IsOpen(UIDataInfo::PlayChallengeDailyEventMain); }
};

TEST_F(GoldChallengeTest, TheLevelIsThatOfTheLastRowTheChapterReaches) {
  // Chapter 0 lies below the first Unlock and still gets level 201. Chapters 5 and 10 count as
  // reached, and beyond the last row the level stays 203.
  for (const auto& [chapter, level] :
       {std::pair(0, 201), {1, 201}, {4, 201}, {5, 202}, {7, 202}, {10, 203}, {30, 203}}) {
    EXPECT_EQ(GoldChallenge::LevelFor(chapter), level) << "chapter " << chapter;
  }
}

TEST_F(GoldChallengeTest, TheWindowShowsTheTriesLeftAndTheItemsOnOffer) {
  TriesUsed(1);
  GoldChallengeBase& panel = Open();
  EXPECT_EQ(Screen::TextOf(panel.RemainTimes->Object()), "2");
  EXPECT_EQ(panel.MaxChallengeTimes, 3);
  // Ends the test on a mismatch, because the loop indexes both lists by the size of one.
  ASSERT_EQ(panel.Rewards.size(), panel.RewardsConfig.size());
  for (size_t i = 0; i < panel.Rewards.size(); ++i) {
    EXPECT_EQ(panel.Rewards[i]->ItemId, panel.RewardsConfig[i].id) << "cell " << i;
  }
}

TEST_F(GoldChallengeTest, WithoutTriesStartOnlyShowsTheTip) {
  TriesUsed(3);
  GoldChallengeBase& panel = Open();
  FightManager::Instance().FightParam = {.FightLevelID = 5, .Diff = 2, .TableId = 4};
  const int energy = User().Energy();
  panel.StartChallenge();
  RunFrames(10);
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::CommonTips));
  EXPECT_TRUE(IsWindowOpen());
  EXPECT_EQ(FightManager::Instance().FightParam.FightLevelID, 5);
  EXPECT_EQ(User().Energy(), energy);
}

TEST_F(GoldChallengeTest, StartClosesTheWindowAndPlaysTheChaptersLevelAsNoChapter) {
  TriesUsed(0);
  User().SetChapter(7);
  GoldChallengeBase& panel = Open();
  // Chapter 7 lies between the unlocks at 5 and 10, so level 202 has to replace the 5 here. The
  // start must also clear the leftover buff and table.
  FightManager::Instance().FightParam = {.FightLevelID = 5, .BuffList = {3}, .Diff = 2, .TableId = 4};
  const int energy = User().Energy();
  panel.StartChallenge();
  RunFrames(10);
  EXPECT_FALSE(IsWindowOpen());
  const FightParam& param = FightManager::Instance().FightParam;
  EXPECT_EQ(std::tuple(param.FightLevelID, param.Diff, param.TableId), std::tuple(202, 2, 0));
  EXPECT_THAT(param.BuffList, IsEmpty());
  EXPECT_EQ(User().Energy(), energy - 5) << "the battle takes its energy, the panel tests none";
  EXPECT_EQ(User().GoldChallengeTimes, 3) << "only the battle's result counts a try";
}

}  // namespace
}  // namespace velmarsk
