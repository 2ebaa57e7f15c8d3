/*
 * Checks the track of chapter rewards, from the server's list of claimed chapters to the chests,
 * the claim button and the red dot. The controller decides what can be claimed and sends the
 * claims, while the window shows the chests around the next one due. A claim moves the window on
 * before the server has answered, and the gold is paid when the reply comes. Tests therefore look
 * at the window, the requests and the gold separately, and choose when each reply arrives.
 */
#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Core/Text/TextPlus.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/Fight/FightManager.h"
#include "Game/UI/Chapter/ItemMainLevelChestBase.h"
#include "Game/UI/Chapter/MainLevelRewardBase.h"
#include "Game/UI/Chapter/MainLevelRewardController.h"
#include "Support/GameServerTest.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

/// Ten chapters whose first reward is 100 gold times the chapter, and the server's chapter state.
class MainLevelRewardTest : public GameServerTest {
 protected:
  MainLevelRewardTest() {
    std::string chapters = "Id\tLevel\tChapterName\tPicture\tChapterReward\n";
    std::string rewards = "Id\tContent\n";
    for (int chapter = 1; chapter <= 10; ++chapter) {
      // Reward ids are the chapter followed by 1, 2 or 3, so chapter 3 names 31, 32 and 33. Just
      // the first of the three gets a row in tbreward, here 31 with 300 gold.
      chapters += fmt::format("{0}\t{0}\tchapter_name_{0}\tFarm\t{0}1|{0}2|{0}3\n", chapter);
      rewards += fmt::format("{}1\t1|{}\n", chapter, chapter * 100);
    }
    AddTable("tbplaylevelmain", chapters);
    AddTable("tbreward", rewards);
    AddTable("tbdataconfig", "Id\tValue\n503\t100101|60\n540\t3000|6000|9000\n901\t3");
    Connect();
    Track().UpdateMainUIRedDot = {this, [this](bool isShown) { redDot = isShown; }};
  }

  static MainLevelRewardController& Track() { return MainLevelRewardController::Instance(); }

  /// The server's chapter state at the lobby's start: the chapter reached and the chapters claimed.
  void ChapterState(int chapter, std::vector<int> claimed) {
    // This call sends more than one request under the same id, and Answer serves the latest first,
    // so the gold reply has to come before the chapter one. The recorded requests are then thrown
    // away, so that tests see just their own claims.
    FightManager::Instance().BattleMainLevelGet();
    Answer(RequestId::BATTLE_MAIN_LEVEL_GET, {{"battleGold", {{"num", 0}}}});  // The later request.
    Answer(RequestId::BATTLE_MAIN_LEVEL_GET, {{"battleLevelMain", {{"battleId", chapter}, {"levelReward", claimed}}}});
    TakeRequests();
  }

  MainLevelRewardBase& Open() {
    UIManager::Instance().OpenUI(UIDataInfo::MainLevelReward);
    RunSeconds(0.6f);  // It fades in.
    return *Screen::Single("MainLevelReward")->GetComponent<MainLevelRewardBase>();
  }

  void CloseTrack() {
    UIManager::Instance().CloseUI(UIDataInfo::MainLevelReward);
    RunFrames(2);
  }

  /// The chapters of the chests, each with a "*" where it is enlarged and a "+" where it stands open.
  static std::vector<std::string> Chests(const MainLevelRewardBase& view) {
    std::vector<std::string> chests;
    for (const Ref<GameObject>& chest : view._content->Children()) {
      std::string look = chest->Find("Name/TextChapter")->GetComponent<Text>()->PlainText();
      look += chest->LocalScale().x > 1.2f ? "*" : "";
      look += chest->Find("ChestOpen")->IsActiveSelf() ? "+" : "";
      chests.push_back(look);
    }
    return chests;
  }

  /// How far the chest of the chapter stands from the middle of the screen.
  static float OffCentre(const MainLevelRewardBase& view, int index) {
    return view._content->Child(index)->Position().x - Screen::Single("MainLevelReward/NodeTitle")->Position().x;
  }

  /// The claim button, or else the lock tip, or else nothing.
  static std::string State(const MainLevelRewardBase& view) {
    if (view._btnClaim->IsActiveInHierarchy()) {
      return "claim";
    }
    return view._textLockTips->Object().IsActiveInHierarchy() ? Screen::TextOf(view._textLockTips->Object()) : "";
  }

  static std::vector<std::string> RewardCells(const MainLevelRewardBase& view) {
    std::vector<std::string> cells;
    for (const Ref<GameObject>& cell : view._rewardContent->Children()) {
      if (cell->IsActiveSelf()) {
        cells.push_back(cell->Find("TextNum")->GetComponent<Text>()->PlainText());
      }
    }
    return cells;
  }

  // Empty until the controller first calls back, which keeps "not told yet" apart from "told
  // false".
  std::optional<bool> redDot;
};

TEST_F(MainLevelRewardTest, TheTrackRunsFromTheLastClaimToTwoChaptersAheadOfThoseInTheTable) {
  // The chapter given is the one reached, so those below it are won. With 3 reached and none
  // claimed, the track runs from 1 to 3 + 2 = 5. With 1 and 2 claimed it starts at 2, and chapter
  // 3 is next but not yet won, hence the tip and no dot.
  const struct {
    int chapter;
    std::vector<int> claimed;
    std::vector<std::string> chests;
    std::string state;
    bool redDot;
  } cases[] = {
      {3, {}, {"Chapter 1*", "Chapter 2", "Chapter 3", "Chapter 4", "Chapter 5"}, "claim", true},
      {3, {1, 2}, {"Chapter 2+", "Chapter 3*", "Chapter 4", "Chapter 5"}, "Clear chapter 3 to unlock", false},
      // Every chapter won: the table ends at 10.
      {11, {1, 2, 3, 4, 5, 6, 7, 8}, {"Chapter 8+", "Chapter 9*", "Chapter 10"}, "claim", true},
      {11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {"Chapter 10*+"}, "", false},
  };
  for (const auto& [chapter, claimed, chests, state, isDotShown] : cases) {
    SCOPED_TRACE(fmt::format("chapter {}, {} claimed", chapter, claimed.size()));
    ChapterState(chapter, claimed);
    EXPECT_EQ(redDot, isDotShown);
    const MainLevelRewardBase& view = Open();
    EXPECT_THAT(Chests(view), ::testing::ElementsAreArray(chests));
    EXPECT_EQ(State(view), state);
    const int current =
        std::ranges::find_if(chests, [](const std::string& look) { return look.find('*') != std::string::npos; }) -
        chests.begin();
    EXPECT_NEAR(OffCentre(view, current), 0, 1);
    CloseTrack();
  }
}

TEST_F(MainLevelRewardTest, AClaimSlidesAtOnceAndItsReplyPaysOnceThoughTheTrackIsClosed) {
  ChapterState(5, {1, 2});
  MainLevelRewardBase& view = Open();
  EXPECT_THAT(RewardCells(view), ElementsAre("x300"));
  // Chapters 3 and 4 are both won and unclaimed. The tap sends the claim for 3 and moves on to 4
  // without waiting for the reply, so the cells show 400 at once. The chests need the time run
  // below to finish their slide.
  view.OnClaimClick();
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(890 {"battleId":3})"));
  EXPECT_THAT(RewardCells(view), ElementsAre("x400"));
  EXPECT_EQ(State(view), "claim");
  RunSeconds(1.1f);
  EXPECT_THAT(Chests(view),
              ElementsAre("Chapter 2+", "Chapter 3+", "Chapter 4*", "Chapter 5", "Chapter 6", "Chapter 7"));
  EXPECT_NEAR(OffCentre(view, 2), 0, 1);
  // A second tap must not claim chapter 4 twice, nor chapter 3 again.
  view.OnClaimClick();
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(890 {"battleId":4})"));
  CloseTrack();

  const int64_t gold = UserManager::Instance().GoldCoins();
  // Both claims are still unanswered, and the replies come in the order of sending, after the
  // window has closed. Together they pay 300 + 400 = 700.
  ReplyToOldest(RequestId::MAIN_LEVEL_REWARD_GET, 0,
                {{"reward", {{"resource", {{"1", 300}}}, {"items", Json::array()}}},
                 {"battleLevelMain", {{"battleId", 5}, {"levelReward", {1, 2, 3}}}}});
  EXPECT_EQ(UserManager::Instance().GoldCoins(), gold + 300);
  EXPECT_EQ(redDot, false);  // Chapter 4 is on its way.
  ReplyToOldest(RequestId::MAIN_LEVEL_REWARD_GET, 0,
                {{"reward", {{"resource", {{"1", 400}}}, {"items", Json::array()}}},
                 {"battleLevelMain", {{"battleId", 5}, {"levelReward", {1, 2, 3, 4}}}}});
  EXPECT_EQ(UserManager::Instance().GoldCoins(), gold + 700);
  EXPECT_EQ(redDot, false);

  // Reopened, the track starts from the last claim.
  const MainLevelRewardBase& again = Open();
  EXPECT_THAT(Chests(again), ElementsAre("Chapter 4+", "Chapter 5*", "Chapter 6", "Chapter 7"));
  EXPECT_EQ(State(again), "Clear chapter 5 to unlock");
}

TEST_F(MainLevelRewardTest, ClaimingTheLastChapterSendsWithoutSlidingAndLeavesNothingToDo) {
  ChapterState(11, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  MainLevelRewardBase& view = Open();
  const float before = OffCentre(view, 1);
  view.OnClaimClick();
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(890 {"battleId":10})"));
  RunSeconds(1.1f);
  EXPECT_THAT(Chests(view), ElementsAre("Chapter 9+", "Chapter 10*+"));
  // Exact equality holds because there is no chapter 11 to slide to.
  EXPECT_EQ(OffCentre(view, 1), before);
  EXPECT_EQ(State(view), "");
  // No reply has come, yet the chapter already counts as claimed, so this tap sends nothing.
  view.OnClaimClick();
  EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(MainLevelRewardTest, ARefusedClaimCanBeMadeAgainAndPaysNothing) {
  ChapterState(5, {1, 2});
  const int64_t gold = UserManager::Instance().GoldCoins();
  Track().GetReward(3);
  Track().GetReward(3);
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(890 {"battleId":3})"));
  EXPECT_FALSE(Track().CanClaim(3));
  // The non-zero code refuses the claim. That ends the wait for chapter 3 and lights the dot
  // again, with the two earlier claims unchanged.
  ReplyToOldest(RequestId::MAIN_LEVEL_REWARD_GET, 7, nullptr);
  EXPECT_EQ(UserManager::Instance().GoldCoins(), gold);
  EXPECT_EQ(UserManager::Instance().ChapterRewardReceived.size(), 2u);
  EXPECT_EQ(redDot, true);
  // Claims go in chapter order, and only won chapters are claimed.
  Track().GetReward(4);
  Track().GetReward(5);
  // Chapter 4 was turned down because 3 is neither claimed nor on its way, and 5 because it is
  // reached but not won. That leaves 3, which can be sent again after the refusal.
  Track().GetReward(3);
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(890 {"battleId":3})"));
}

TEST_F(MainLevelRewardTest, BeforeTheServerHasToldTheClaimsThereIsNothingToClaim) {
  UserManager::Instance().SetChapter(4);
  Track().InitData();
  // Chapters 1 to 3 are won, but until the server's list arrives the controller can't tell which
  // of them were claimed, so it offers none.
  EXPECT_EQ(redDot, false);
  const MainLevelRewardBase& view = Open();
  EXPECT_THAT(Chests(view), ElementsAre("Chapter 1*", "Chapter 2", "Chapter 3", "Chapter 4", "Chapter 5", "Chapter 6"));
  EXPECT_EQ(State(view), "Chapter rewards are claimed online");
  Track().GetReward(1);
  EXPECT_THAT(TakeRequests(), IsEmpty());

  // Another account's claims count for nothing.
  ChapterState(4, {1});
  UserManager::Instance().UID = "20001";
  // With 4 reached and 1 claimed, chapter 2 would be next for the first account. The changed UID
  // alone turns it down.
  EXPECT_FALSE(Track().CanClaim(2));
  Track().GetReward(2);
  EXPECT_THAT(TakeRequests(), IsEmpty());
}

}  // namespace
}  // namespace velmarsk
