/*
 * Checks what a battle's end shows and pays, and how a dead role may be revived before it. The
 * fixture enters chapter 2 with fixed counts, ShowResult opens the result window, and the tests
 * compare the user's gold, experience and stored keys with values read beforehand. Payment has two
 * steps: gold comes when the result opens, while experience and the won chapter wait in
 * BattleSettlement until PayHome, the confirm button or the ad settles them. The server-settled
 * forms are called on the open window with replies built by hand. The revive tests answer the
 * requests that wait in NetManager, so the order of taps and replies decides each outcome.
 */
#include "Core/Net/ISocketPack.h"
#include "Core/Net/NetManager.h"
#include "Core/Storage/LocalStorage.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screenshot.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Button.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/ItemId.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Systems/StatisticsSystem.h"
#include "Game/Table/TableManager.h"
#include "Game/UI/BattleResult/BattleCleared.h"
#include "Game/UI/BattleResult/BattleRevive.h"
#include "Game/UI/BattleResult/BattleSettlement.h"
#include "Game/UI/BattleResult/BattleWindows.h"
#include "Game/UI/Chapter/MainLevelRewardController.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/User/UserManager.h"
#include "Game/User/UserModels.h"
#include "Support/BattleFixture.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

using ::testing::Contains;

// Chapter 2 pays 150 or 700 gold and 40 or 200 experience; chapter 10 is the last of the shipped table.
constexpr int kChapter = 2;
constexpr int kLastChapter = 10;

/// A battle of chapter 2 that has run 125 seconds, killed 37 and picked up 60 gold, before its result.
class BattleResultTest : public BattleFixture {
 protected:
  // The chapter fought and the chapter reached are both 2, so a win counts as a win of the chapter
  // reached unless a test changes one of them. The counts are written after EnterBattle, into the
  // statistics of the battle that is then running.
  BattleResultTest() {
    StartOnce();
    UserModels::Load();
    Fight().FightParam.TableId = kChapter;
    Fight().FightParam.Diff = FightParam::kNormal;
    EnterBattle(kChapter);
    StatisticsSystem& stats = *Fight().Statistics();
    stats.GameTime = 125;
    stats.KilledCount = 37;
    stats.GoldCoinCount = 60;
    User().SetChapter(kChapter);
  }

  static UserManager& User() { return UserManager::Instance(); }
  static UIManager& Windows() { return UIManager::Instance(); }
  static std::string TextAt(std::string_view path) { return Screen::TextOf(*Screen::Single(path)); }
  static bool IsVisible(std::string_view path) { return !Screen::VisibleAt(path).empty(); }
  // Reads a key of the current user; std::nullopt means that nothing has been stored under it,
  // which the tests tell apart from a stored 0 or -1.
  static std::optional<int> Stored(std::string_view key) { return LocalStorage::GetStorage<int>(key, kPerUser); }

  // Pauses the battle first, as the result lies over a stopped fight, then gives the window four
  // frames to open. Opening it already pays the gold and may advance the chapter, so a caller must
  // read its starting values before this call.
  void ShowResult(bool isWin) {
    Fight().PauseFight();
    Windows().OpenUI(UIDataInfo::BattleCleared, {isWin});
    RunFrames(4);
  }

  /// The experience that the player has been paid, all of it.
  static int TotalExp() {
    // The stored experience counts only within the current level, so the needs of the levels below
    // are added. At level 3 with 40 experience the total is the need of level 1, plus that of
    // level 2, plus 40. Differences therefore stay right when a payment raises the level. A user
    // with nothing stored counts as level 1 with 0.
    const int level = LocalStorage::GetStorage<int>(LocalStorageId::LEVEL, kPerUser).value_or(1);
    int total = LocalStorage::GetStorage<int>(LocalStorageId::EXP, kPerUser).value_or(0);
    for (int below = 1; below < level; ++below) {
      total += Tables().TbPlayerLevel[below].NeedExp;
    }
    return total;
  }
};

TEST_F(BattleResultTest, AWinOfTheCurrentChapterPaysGoldAtOnceAndTheRestOnTheWayHome) {
  const int64_t gold = User().GoldCoins();
  ShowResult(true);
  RunSeconds(0.5f);
  TakeScreenshot().SavePng("battle-result-win.png");
  EXPECT_EQ(User().GoldCoins(), gold + 60 + 700) << "the battle's gold and the chapter's";
  EXPECT_EQ(User().Chapter(), kChapter + 1);
  EXPECT_THAT(MainLevelRewardController::Instance().ShowChapters(), Contains(kChapter + 3)) << "the track is rebuilt";
  EXPECT_EQ(Stored(LocalStorageId::BattleChapter), kChapter);
  EXPECT_EQ(TextAt("BattleCleared/Panel/_chapterText"), "Chapter 2");
  EXPECT_EQ(TextAt("Stats/_killNumText"), "37");
  EXPECT_TRUE(IsVisible("BattleCleared/Panel/_newRecordTip"));
  EXPECT_FALSE(IsVisible("BattleCleared/Panel/_failedTitleTip"));
  EXPECT_EQ(Stored(LocalStorageId::WinChapter), std::nullopt) << "until the player leaves";
  // Read after the result has opened and before the tap, so that the 200 below can only come from
  // leaving.
  const int exp = TotalExp();

  Tap("BattleCleared/Panel/Confirm");
  EXPECT_EQ(TotalExp(), exp + 200);
  EXPECT_EQ(Stored(LocalStorageId::WinChapter), kChapter);
  EXPECT_TRUE(Windows().IsOpen(UIDataInfo::ChapterOpenPop));
  EXPECT_FALSE(Windows().IsOpen(UIDataInfo::BattleCleared));
  EXPECT_FALSE(BattleSettlement::Instance().PayHome()) << "the way home pays once";
  EXPECT_EQ(TotalExp(), exp + 200);
}

TEST_F(BattleResultTest, OnlyAWinOfTheChapterReachedAdvancesItAndOnlyARealChapterOpensItsPop) {
  struct Case {
    const char* name;
    bool isWin;
    int tableId;
    int chapterReached;
    int64_t gold;
    int exp;
    int chapterAfter;
    bool chapterPop;
    std::optional<int> winChapter;
  };
  // The gold column is the battle's 60 plus the chapter's own reward, and a challenge, with table
  // id 0, has only the 60. Winning chapter 1 with chapter 3 reached pays but moves nothing.
  // Winning chapter 10 moves the user to 11 and stores the win, yet opens no pop, since the table
  // ends at 10.
  const Case cases[] = {
      {"a lower chapter", true, 1, 3, 60 + 500, 120, 3, false, std::nullopt},
      {"a loss", false, kChapter, kChapter, 60 + 150, 40, kChapter, false, std::nullopt},
      {"a challenge", true, 0, kChapter, 60, 0, kChapter, false, std::nullopt},
      {"the last chapter", true, kLastChapter, kLastChapter, 60 + 2300, 840, kLastChapter + 1, false, kLastChapter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the result of the case before, so that the texts and parts looked up below belong to
    // this one.
    Windows().CloseAllUI();
    // The cases share one user, so the key is set to -1 first. A case that must not store a win
    // then reads -1, which is what value_or(-1) expects below.
    LocalStorage::SetStorage(LocalStorageId::WinChapter, -1, kPerUser);
    Fight().FightParam.TableId = c.tableId;
    User().SetChapter(c.chapterReached);
    // Both amounts are read anew for each case, because the earlier cases have paid into the same
    // user.
    const int64_t gold = User().GoldCoins();
    const int exp = TotalExp();
    ShowResult(c.isWin);
    EXPECT_EQ(User().GoldCoins(), gold + c.gold);
    if (c.tableId == 0) {
      for (const char* part : {"_chapterText", "_newRecordTip", "_bestTip", "_bestText"}) {
        EXPECT_FALSE(IsVisible(fmt::format("BattleCleared/Panel/{}", part))) << part;
      }
      EXPECT_EQ(TextAt("Stats/_killNumText"), "37");
      EXPECT_EQ(Screen::Single("BattleCleared/Panel/Rewards/_rewardContent")->ChildCount(), 1) << "the battle's gold";
      EXPECT_TRUE(IsVisible("BattleCleared/Panel/ButtonDoubleAd"));
      RunSeconds(0.5f);
      TakeScreenshot().SavePng("battle-result-challenge.png");
    }
    // Leaves without a tap, which settles the waiting experience and opens the chapter's pop where
    // there is one. The return value is not checked here, because the cases differ in what they
    // have to pay.
    BattleSettlement::Instance().PayHome();
    EXPECT_EQ(TotalExp() - exp, c.exp);
    EXPECT_EQ(User().Chapter(), c.chapterAfter);
    EXPECT_EQ(Windows().IsOpen(UIDataInfo::ChapterOpenPop), c.chapterPop);
    EXPECT_EQ(Stored(LocalStorageId::WinChapter), c.winChapter.value_or(-1));
  }
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(BattleResultTest, AChallengeThatPickedUpNoGoldOffersNoAdToDoubleIt) {
  Fight().FightParam.TableId = 0;
  // The fixture's 60 gold would give the reward list a cell, so it is taken away to leave the list
  // empty.
  Fight().Statistics()->GoldCoinCount = 0;
  const int64_t gold = User().GoldCoins();
  ShowResult(true);
  EXPECT_TRUE(IsVisible("BattleCleared/Panel/Rewards/RewardsEmpty"));
  EXPECT_FALSE(IsVisible("BattleCleared/Panel/ButtonDoubleAd"));
  EXPECT_EQ(Screen::Single("BattleCleared/Panel/Confirm")->GetRect().AnchoredPosition().x, 0) << "alone, in the middle";
  Tap("BattleCleared/Panel/Confirm");
  EXPECT_EQ(User().GoldCoins(), gold);
  EXPECT_EQ(User().Chapter(), kChapter);
}

TEST_F(BattleResultTest, ALossShowsItsTimeAndTheLongestStandStaysTheBest) {
  // The best time is kept for each chapter under its own key, here BestTime2.
  const std::string bestKey = fmt::format("BestTime{}", kChapter);
  struct Case {
    std::optional<int> stored;
    int best;
  };
  // The battle lasts 125 seconds in every case. Nothing stored and a stored 124 both become 125,
  // an equal 125 stays, and 300 is kept and shown as 05:00. The case without a stored value has to
  // come first, since each later one leaves the key filled.
  for (const Case c : {Case{std::nullopt, 125}, Case{125, 125}, Case{124, 125}, Case{300, 300}}) {
    SCOPED_TRACE(c.stored.value_or(0));
    Windows().CloseAllUI();
    if (c.stored) {
      LocalStorage::SetStorage(bestKey, *c.stored, kPerUser);
    }
    ShowResult(false);
    EXPECT_EQ(Stored(bestKey), c.best);
    EXPECT_EQ(TextAt("BattleCleared/Panel/_bestText"), fmt::format("Best time {:02}:{:02}", c.best / 60, c.best % 60));
  }
  // The last case kept 300 as the best, so 02:05 here proves that the battle's own time is shown
  // and not the record: 125 seconds are 2 minutes and 5 seconds.
  EXPECT_EQ(TextAt("Panel/_failUseTimeText"), "02:05");
  EXPECT_EQ(TextAt("Stats/_useTimeText"), "02:05");
  EXPECT_FALSE(IsVisible("BattleCleared/Panel/_newRecordTip"));
  EXPECT_EQ(Stored(LocalStorageId::Survival), std::nullopt) << "only the first level counts its survival";
  RunSeconds(0.5f);
  TakeScreenshot().SavePng("battle-result-loss.png");
}

TEST_F(BattleResultTest, TheAdDoublesGoldAndExperienceOnceAndNotAfterTheWayHomeIsPaid) {
  User().SetIsAdFree(true);  // The ad counts as watched at once.
  const int64_t gold = User().GoldCoins();
  const int exp = TotalExp();
  ShowResult(false);
  Tap("BattleCleared/Panel/ButtonDoubleAd");
  // The loss pays 60 + 150 = 210 when the result opens, and the ad adds the same again, which
  // makes 420. The experience has not been paid yet, so the ad pays it whole, 2 * 40 = 80.
  EXPECT_EQ(User().GoldCoins(), gold + 2 * (60 + 150));
  EXPECT_EQ(TotalExp(), exp + 2 * 40);
  // False means that nothing was left to double, and the gold read next confirms it.
  EXPECT_FALSE(BattleSettlement::Instance().PayDouble());
  EXPECT_EQ(User().GoldCoins(), gold + 2 * (60 + 150));
}

TEST_F(BattleResultTest, LeavingClosesEveryBattleWindowAndForgetsThoseThatWait) {
  ShowResult(true);
  Windows().OpenUI(UIDataInfo::BattleRevive);  // Waits behind the result, which has its level.
  EXPECT_TRUE(Windows().IsQueued(UIDataInfo::BattleRevive));
  BattleWindows::CloseAll();
  RunFrames(3);
  for (const UIDataInfo* window : BattleWindows::All()) {
    EXPECT_FALSE(Windows().IsOpen(*window)) << window->Name;
    EXPECT_FALSE(Windows().IsQueued(*window)) << window->Name;
  }
  // A window that is still open or queued unseen could keep later ones waiting. Opening an
  // unrelated one shows that CloseAll has left the manager free.
  Windows().OpenUI(UIDataInfo::ChapterOpenPop, {kChapter});
  RunFrames(3);
  EXPECT_TRUE(Windows().IsOpen(UIDataInfo::ChapterOpenPop)) << "nothing stale holds the windows back";
}

TEST_F(BattleResultTest, TheServerSettledFormsShowTheirRepliesRewardsAndPayOnTheWayHome) {
  ShowResult(true);
  // Settles what the local result left to pay. Without this, the true from PayHome further down
  // could come from that payment and not from the server's reply.
  BattleSettlement::Instance().PayHome();
  BattleClearedBase& view = *Scene::Instance().FindComponent<BattleClearedBase>();
  const auto cells = [] { return Screen::Single("BattleCleared/Panel/Rewards/_rewardContent")->ChildCount(); };
  // The pack carries its data as JSON text, not as an object, so the forms have to parse it
  // themselves.
  const auto reply = [](const Json& data) {
    ISocketPack pack;
    pack.d = data.dump();
    return pack;
  };
  // Opening the result has already filled the list, and the form adds its cells behind those, so
  // the check is on the growth.
  const int rewardCells = cells();

  // The gold challenge counts the tries left, and hides what only a chapter has.
  view.GoldChallengeCleared(
      reply(Json::parse(R"({"battleGold": {"num": 1}, "reward": {"resource": {"1": 300, "2": 0}, "items": []}})")));
  EXPECT_EQ(User().GoldChallengeTimes, 2);
  EXPECT_EQ(cells(), rewardCells + 1) << "the gold; an amount of 0 makes no cell";
  EXPECT_FALSE(IsVisible("BattleCleared/Panel/_chapterText"));
  EXPECT_FALSE(IsVisible("BattleCleared/Panel/_newRecordTip"));

  view.DailyChallengeCleared(reply(Json::parse(R"({"battleDaily": {"MaxPassDiff": 2, "ReceivedReward": [1]}})")));
  EXPECT_EQ(User().DailyChallenge()->MaxPassDiff, 2);

  // The main line's form takes the next chapter from the reply, and pays the reply's level on the way home.
  User().SetChapter(kChapter);
  view.MainLevelCleared(reply(Json::parse(R"({"battleLevelMain": {"battleId": 5}, "levelExp": {"level": 3, "exp": 40},
      "reward": {"resource": {}, "items": [{"itemId": 1040001, "itemCount": 2}]}})")));
  // The local rule would give 3, so 5 can only be the reply's battleId.
  EXPECT_EQ(User().Chapter(), 5);
  EXPECT_THAT(MainLevelRewardController::Instance().ShowChapters(), Contains(7)) << "the track is rebuilt";
  EXPECT_TRUE(BattleSettlement::Instance().PayHome());
  // The reply names the level itself, and it is stored as given instead of being worked out from
  // an amount of experience.
  EXPECT_EQ(Stored(LocalStorageId::LEVEL), 3);
  EXPECT_EQ(Stored(LocalStorageId::WinChapter), kChapter);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(BattleResultTest, EachServerFormListsItsReplyExperienceFirstAndShowsTheBattleAsItEnded) {
  using Cells = std::vector<std::pair<int, int64_t>>;
  // A fresh result window, then a later count of the battle and the chapter reached, then the form: only the form can
  // show those counts.
  const auto settle = [this](bool isWin, int reached, auto form) {
    Windows().CloseAllUI();
    RunFrames();
    // Has to come before the chapter and the counts are set. Opening the window settles the battle
    // locally, and a win could move the chapter that the case wants.
    ShowResult(isWin);
    User().SetChapter(reached);
    Fight().Statistics()->KilledCount = 41;
    Fight().Statistics()->GameTime = 61;
    BattleClearedBase& view = *Scene::Instance().FindComponent<BattleClearedBase>();
    // The window's own cells come first in the list, so their number marks where the form's cells
    // begin.
    const auto before = static_cast<std::ptrdiff_t>(view._rewardContent->ChildCount());
    form(view);
    Cells cells;
    for (const Ref<ItemPropBase>& cell : view._rewardContent->GetComponentsInChildren<ItemPropBase>()) {
      cells.emplace_back(cell->ItemId, cell->Count());
    }
    // Drops the cells that were there before the form: with 1 before and 4 after, the last 3 are
    // returned. The smaller of the two numbers is taken so that the start cannot pass the end if
    // fewer cells are found than were counted.
    return Cells(cells.begin() + std::min(before, std::ssize(cells)), cells.end());
  };
  const auto reply = [](std::string_view data) {
    ISocketPack pack;
    pack.d = std::string(data);
    return pack;
  };

  // The chapter reached: the reply's next chapter, its experience as the first cell and zero amounts left out.
  LocalStorage::SetStorage(LocalStorageId::WinChapter, -1, kPerUser);
  Cells cells = settle(true, kChapter, [&](BattleClearedBase& view) {
    view.MainLevelCleared(reply(R"({"battleLevelMain": {"battleId": 3}, "levelExp": {"level": 4, "exp": 25},
        "reward": {"resource": {"1": 300, "2": 0}, "items": [{"itemId": 1040001, "itemCount": 2},
                                                            {"itemId": 1040002, "itemCount": 0}]}})"));
  });
  // The reply's 25 experience leads, though it stands apart from the reward. Then come the
  // resources and the items; resource 2 and item 1040002 have an amount of 0 and are missing.
  EXPECT_EQ(cells, (Cells{{ItemId::Exp, 25}, {1, 300}, {ItemId::ReviveCoin, 2}}));
  EXPECT_EQ(TextAt("Stats/_killNumText"), "41");
  EXPECT_EQ(TextAt("BattleCleared/Panel/_chapterText"), "Chapter 2");
  EXPECT_EQ(User().Chapter(), 3);
  EXPECT_FALSE(Windows().IsOpen(UIDataInfo::ChapterOpenPop)) << "until the player leaves";
  // Until here the level, the won chapter and the pop have waited. This call stores level 4 and 25
  // experience from the reply and opens the pop.
  EXPECT_TRUE(BattleSettlement::Instance().PayHome());
  EXPECT_EQ(Stored(LocalStorageId::LEVEL), 4);
  EXPECT_EQ(Stored(LocalStorageId::EXP), 25);
  EXPECT_TRUE(Windows().IsOpen(UIDataInfo::ChapterOpenPop));
  EXPECT_EQ(Stored(LocalStorageId::WinChapter), kChapter);

  // A level below the chapter reached, and a loss of the chapter reached, open nothing and move nothing.
  for (const auto& [isWin, reached] : {std::pair{true, 4}, std::pair{false, kChapter}}) {
    SCOPED_TRACE(isWin ? "a lower level" : "a loss");
    LocalStorage::SetStorage(LocalStorageId::WinChapter, -1, kPerUser);
    cells = settle(isWin, reached, [&](BattleClearedBase& view) {
      view.MainLevelCleared(reply(R"({"battleLevelMain": {"battleId": 9}, "levelExp": {"level": 4, "exp": 0},
          "reward": {"resource": {"1": 80}, "items": []}})"));
    });
    EXPECT_EQ(cells, (Cells{{1, 80}})) << "no experience, no cell";
    EXPECT_EQ(User().Chapter(), reached);
    BattleSettlement::Instance().PayHome();
    EXPECT_FALSE(Windows().IsOpen(UIDataInfo::ChapterOpenPop));
    EXPECT_EQ(Stored(LocalStorageId::WinChapter), -1);
  }

  // The daily challenge: a reply without reward or record lists nothing and keeps the record; a loss shows its time,
  // and none of the chapter's parts.
  User().SetDailyChallenge(TDailyChallenge{.MaxPassDiff = 1});
  cells = settle(false, kChapter, [&](BattleClearedBase& view) { view.DailyChallengeCleared(reply("{}")); });
  EXPECT_THAT(cells, IsEmpty());
  EXPECT_EQ(User().DailyChallenge()->MaxPassDiff, 1);
  EXPECT_EQ(TextAt("Stats/_killNumText"), "41");
  // The 61 seconds that settle wrote after the window opened; the fixture's 125 would read 02:05,
  // so the form must have refreshed the text.
  EXPECT_EQ(TextAt("Stats/_useTimeText"), "01:01");
  EXPECT_EQ(TextAt("BattleCleared/Panel/_failUseTimeText"), "01:01");
  for (const char* part : {"_chapterText", "_newRecordTip", "_bestTip", "_bestText"}) {
    EXPECT_FALSE(IsVisible(fmt::format("BattleCleared/Panel/{}", part))) << part;
  }
  cells = settle(true, kChapter, [&](BattleClearedBase& view) {
    view.DailyChallengeCleared(reply(R"({"reward": {"items": [{"itemId": 1040001, "itemCount": 1}]}})"));
  });
  EXPECT_EQ(cells, (Cells{{ItemId::ReviveCoin, 1}}));

  // The gold challenge shows the battle as it ended too.
  settle(false, kChapter, [&](BattleClearedBase& view) {
    view.GoldChallengeCleared(reply(R"({"battleGold": {"num": 0}, "reward": {"resource": {"1": 5}}})"));
  });
  EXPECT_EQ(TextAt("Stats/_killNumText"), "41");
  EXPECT_EQ(TextAt("BattleCleared/Panel/_failUseTimeText"), "01:01");
  EXPECT_FALSE(IsVisible("BattleCleared/Panel/_bestText"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

/// The role has died in chapter 2, and the server has a revive to give.
class BattleReviveTest : public BattleResultTest {
 protected:
  // Ends the fight as a death does and returns the revive window. With no revive left the result
  // opens instead, so a caller that goes on to use the window has to check the Ref first.
  Ref<BattleReviveBase> OpenRevive() {
    Fight().PreExitFight();
    RunFrames(4);
    return Scene::Instance().FindComponent<BattleReviveBase>();
  }

  /// Answers every waiting request of that id with `data`.
  static void Reply(RequestId id, std::string_view data) {
    // Walks over a copy of the waiting requests, because handling an answer may change the
    // manager's own list during the loop. Each answer repeats the request's own c and o, so that
    // it is matched to that request.
    for (const ISocketPackRequest& request : std::vector(NetManager::Instance().CachePacks())) {
      if (request.pack.c == static_cast<int>(id)) {
        NetManager::Instance().OnMessage(
            Json{{"c", request.pack.c}, {"o", *request.pack.o}, {"s", 0}, {"d", std::string(data)}}.dump());
      }
    }
  }

  // Counts the requests of one id that have gone out and are still unanswered, which shows whether
  // a tap has sent anything.
  static int Waiting(RequestId id) {
    return static_cast<int>(std::ranges::count_if(NetManager::Instance().CachePacks(), [id](const auto& request) {
      return request.pack.c == static_cast<int>(id);
    }));
  }
};

TEST_F(BattleReviveTest, TheClockStopsAtNoughtAndEndsNothing) {
  Fight().ReviveAliensCount = 1;
  const Ref<BattleReviveBase> revive = OpenRevive();
  ASSERT_TRUE(revive);
  EXPECT_EQ(TextAt("Clock/_remainTimeText"), "10");
  EXPECT_EQ(TextAt("Coins/_reviveCoinNumText"), "0/1");
  EXPECT_FALSE(revive->_buyBtn->interactable);
  RunSeconds(0.5f);
  TakeScreenshot().SavePng("battle-revive.png");
  revive->OnClickBuy();
  EXPECT_EQ(Waiting(RequestId::REVIVE), 0) << "no coin, no request";
  // The clock starts at 10, so an eleventh tick would take it to -1 if it did not stop at 0. The
  // ticks are called by hand to spare the test the real seconds.
  for (int tick = 0; tick < 11; ++tick) {
    revive->UILogic<BattleRevive>()->OnUpdate1000ms();
  }
  EXPECT_EQ(TextAt("Clock/_remainTimeText"), "0");
  EXPECT_TRUE(Windows().IsOpen(UIDataInfo::BattleRevive));
}

TEST_F(BattleReviveTest, OneRequestAtATimeRevivesAndALateReplyDoesNothing) {
  User().UpdateItem({.itemId = ItemId::ReviveCoin, .amount = 3});
  User().SetIsAdFree(true);
  Fight().ReviveAliensCount = 1;
  ASSERT_TRUE(OpenRevive());
  EXPECT_EQ(TextAt("Coins/_reviveCoinNumText"), "3/1");
  // Three taps in a row, two for the coin and one for the ad. The first sends its request, and
  // while that is unanswered the other two send nothing.
  Tap("BattleRevive/Panel/_buyBtn");
  Tap("BattleRevive/Panel/_buyBtn");
  Tap("BattleRevive/Panel/AdBtn");
  EXPECT_EQ(Waiting(RequestId::REVIVE), 1);
  EXPECT_EQ(Waiting(RequestId::FREE_GIFT), 0);

  Reply(RequestId::REVIVE, "not json");
  EXPECT_TRUE(Windows().IsOpen(UIDataInfo::BattleRevive)) << "a reply that does not read leaves the role dead";
  // The unreadable reply has ended the first request, so the button must be able to send another.
  Tap("BattleRevive/Panel/_buyBtn");
  Reply(RequestId::REVIVE, R"({"reviveAliensNum":0})");
  EXPECT_FALSE(Windows().IsOpen(UIDataInfo::BattleRevive));
  EXPECT_EQ(Fight().ReviveAliensCount, 0);
  // The window closes with the reply, but the role's return takes a moment longer, so time runs
  // before the state of the fight is read.
  RunSeconds(0.6f);
  EXPECT_FALSE(Fight().IsDied);
  EXPECT_FALSE(Fight().IsPause);

  // The next death has no revive left; a give-up after a request has gone out ignores its reply.
  Fight().ReviveAliensCount = 1;
  OpenRevive();
  Tap("BattleRevive/Panel/_buyBtn");
  Tap("BattleRevive/Panel/Close");
  RunFrames(4);
  EXPECT_TRUE(Windows().IsOpen(UIDataInfo::BattleCleared));
  Reply(RequestId::REVIVE, R"({"reviveAliensNum":1})");
  RunSeconds(0.6f);
  EXPECT_TRUE(Fight().IsDied) << "a lost battle stays lost";
  EXPECT_EQ(Fight().ReviveAliensCount, 1) << "the count of the last death";
}

TEST_F(BattleReviveTest, WhileTheAdIsOnScreenTheCoinWaitsSoThatAWatchedAdRevives) {
  User().UpdateItem({.itemId = ItemId::ReviveCoin, .amount = 3});
  // The user is not free of ads in this test, so the ad runs on screen and takes time. The
  // services are set up before the window opens.
  Instantiate(Assets::Require<Template>("Prefab/Services"));
  RunFrames(5);
  Fight().ReviveAliensCount = 1;
  Ref<BattleReviveBase> revive = OpenRevive();
  ASSERT_TRUE(revive);
  Tap("BattleRevive/Panel/AdBtn");
  RunSeconds(0.3f);
  // The handlers are called directly, past the screen, so it is the window's own state that has to
  // refuse them.
  revive->OnClickBuy();  // A tap that gets past the ad.
  revive->OnClickAD();
  EXPECT_EQ(Waiting(RequestId::REVIVE), 0) << "the coin is not spent beside the ad";
  RunSeconds(3);
  Tap("Ad/Continue");
  RunFrames(2);
  EXPECT_EQ(Waiting(RequestId::FREE_GIFT), 1) << "the watched ad asks once";
  revive->OnClickBuy();
  EXPECT_EQ(Waiting(RequestId::REVIVE), 0) << "nor while the ad's request is out";
  Reply(RequestId::FREE_GIFT, R"({"reviveAliensNum":1})");
  EXPECT_FALSE(Windows().IsOpen(UIDataInfo::BattleRevive));
  RunSeconds(0.6f);
  EXPECT_FALSE(Fight().IsDied);

  // An ad given up hands the choice back: the coin works again.
  revive = OpenRevive();
  ASSERT_TRUE(revive);
  Tap("BattleRevive/Panel/AdBtn");
  RunSeconds(0.3f);
  Tap("Ad/Cancel");
  RunSeconds(1);
  EXPECT_EQ(Waiting(RequestId::FREE_GIFT), 0);
  Tap("BattleRevive/Panel/_buyBtn");
  EXPECT_EQ(Waiting(RequestId::REVIVE), 1);
}

TEST_F(BattleReviveTest, TheFirstLevelAndAnEmptyCountGoStraightToTheResult) {
  // A count of 0 is enough to skip the revive window, so the death leads to the result without a
  // choice.
  Fight().ReviveAliensCount = 0;
  OpenRevive();
  EXPECT_FALSE(Windows().IsOpen(UIDataInfo::BattleRevive));
  EXPECT_TRUE(Windows().IsOpen(UIDataInfo::BattleCleared));
}

}  // namespace
}  // namespace velmarsk
