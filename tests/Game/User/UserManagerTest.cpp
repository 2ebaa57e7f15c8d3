/*
 * Covers the player's records as logins, battles and item changes alter them: account data, ad
 * records, energy, the bag, challenge boxes, idle gold and the chapter report. Most tests start a
 * player, change something through a manager and then compare its state, the events it raised or
 * the stored text. The report test uses the services fixture instead, since it reads the log.
 */
#include "Core/Event/EventCenter.h"
#include "Game/Scene/GameSceneManager.h"
#include "Game/Tools/GameToolRecords.h"
#include "Game/User/UserChallengeManager.h"
#include "Game/User/UserItemManager.h"
#include "Game/User/UserMainLevelIdleManager.h"
#include "Support/PlayerTest.h"
#include "Support/ServicesTest.h"

namespace velmarsk {
namespace {

class UserManagerTest : public PlayerTest {
 protected:
  // Goes from JSON text through the login record to UpdateData, so conversion errors show up in
  // these tests too.
  static void LogIn(std::string_view reply) {
    TServerDataLogin login;
    GameTool::ConvertJObjectToClass(login, Json::parse(reply));
    User().UpdateData(login);
  }
};

// The advertisement with type "?" is dropped with an error while its neighbour stays, and of two
// stages with the same id the first one counts. A later login without advertisements keeps the old
// ones but empties the stages; an empty list does clear them. A reply without gameUid is reported
// and leaves the UID as it was.
TEST_F(UserManagerTest, ALoginBringsTheServersRecordsButNotItsBalances) {
  Start();
  EXPECT_EQ(User().Name(), "Rezer");
  LogIn(R"({"gameUid":881909813,"level":5,"resource":{"1":9},"isRegister":true,"userInfo":"{\"name\":\"Ada\"}",
            "advertisements":[{"type":101,"key":1},{"type":"?"}],
            "exchangeStages":[{"exchangeId":7,"buyTime":1},{"exchangeId":7,"buyTime":2}]})");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("advertisements")));
  EXPECT_EQ(User().Name(), "Ada");
  EXPECT_TRUE(User().IsRegister);
  EXPECT_EQ(User().Level, 1);
  EXPECT_EQ(User().GoldCoins(), 100);
  EXPECT_EQ(User().ExchangeStages[7].buyTime, 1);

  LogIn(R"({"gameUid":"881909813"})");
  EXPECT_EQ(User().Advertisements.size(), 1);
  EXPECT_THAT(User().ExchangeStages, IsEmpty());
  LogIn(R"({"advertisements":[]})");
  EXPECT_THAT(User().Advertisements, IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("names no account")));
  EXPECT_EQ(User().UID, "881909813");
}

// The first pass only adds records and is silent. The second replaces them with equal values and
// is still announced, but five records bring just four events. Both kinds of listener write to one
// list, which also checks the order.
TEST_F(UserManagerTest, OnlyAReplacedAdRecordIsAnnounced) {
  std::vector<std::string> heard;
  for (const std::string_view id : {EventId::DAILY_CHEST, EventId::WEEKLY_CHEST, EventId::SIGN_CHEST}) {
    EventCenter::Instance().On(id, {this, [&heard, id] { heard.emplace_back(id); }});
  }
  EventCenter::Instance().On<int>(EventId::SIGN_AD, {this, [&](int key) { heard.push_back(std::to_string(key)); }});

  const std::vector<TAdvertisement> records = {{102, 4}, {102, 5}, {101, 7}, {101, 8}, {103, 4}};
  User().UpdateAdvertisementArr(records);
  EXPECT_THAT(heard, IsEmpty());
  User().UpdateAdvertisementArr(records);
  EXPECT_THAT(heard, ElementsAre("DAILY_CHEST", "WEEKLY_CHEST", "7", "SIGN_CHEST"));
  EXPECT_EQ(User().Advertisements.size(), records.size());
}

// Entering the battle takes 5 energy from the 3 that are there; it is not refused, and the balance
// goes to -2.
TEST_F(UserManagerTest, ABattleTakesItsEnergyEvenFromTooLittle) {
  AddContent("Scenes/Fight.xml", "<Scene/>");
  Seed("ENERGY", 3);
  Start();
  RunFrames();  // The window manager outlasts a scene only once it has started.
  GameSceneManager::Instance().SetState(SceneName::Fight);
  RunFrames(10);
  EXPECT_EQ(User().Energy(), -2);
}

TEST_F(UserManagerTest, TheBagKeepsWhatRanOutUntilTheNextStart) {
  Start();
  std::vector<int> heard;
  EventCenter::Instance().On<int>(EventId::ITEM_CHANGE, {this, [&](int id) { heard.push_back(id); }});
  UserItemManager& bag = UserItemManager::Instance();
  // Setting an item that the player does not have to 0 is no change, so nothing is heard.
  bag.AddItem(1070001, 0);
  bag.UpdateItem(1070001, 0);
  EXPECT_THAT(heard, IsEmpty());

  bag.AddItem(std::vector<TItem>{{1070002, 1}, {1040001, 1}, {1070001, 3}, {1070002, 4}, {555555, 1}});
  bag.UpdateItem(1070001, 0);
  // The list brings one event per entry, five in all, although 1070002 is in it twice; the update
  // to 0 is the sixth.
  EXPECT_EQ(heard.size(), 6);
  EXPECT_THAT(bag.GetItemsByType(107), ElementsAre(TItem{1070002, 5}, TItem{1070001, 0}));
  ComeBackAfter(1);
  // The manager is fetched again after the restart instead of using the earlier reference. The
  // item with amount 0 is gone by now.
  EXPECT_THAT(UserItemManager::Instance().GetItemsByType(107), ElementsAre(TItem{1070002, 5}));
  EXPECT_EQ(User().GetResOrItemAmount(555555), 1);
}

// In a box, 0 is closed, 1 is open and 2 is claimed. The weaker result of 4000 changes nothing,
// and 9500 opens the third box without resetting the claimed one. Difficulty 2 has a record of its
// own, stored under another key, where 3000 opens only the first box. Merely asking for a record
// stores nothing.
TEST_F(UserManagerTest, ABetterWinOpensBoxesOfItsOwnDifficultyAndNoneCloses) {
  Start();
  UserChallengeManager& records = UserChallengeManager::Instance();
  const auto normal = records.GetUserMainLevel(4);
  EXPECT_FALSE(Stored("USER_MAIN_LEVEL"));
  records.RecordRemainHp(4, 1, 6000);
  records.RecordRemainHp(4, 1, 4000);
  EXPECT_EQ(normal->MaxRemainHp, 6000);
  EXPECT_THAT(normal->ReceivedBox, ElementsAre(1, 1, 0));

  normal->ReceivedBox[0] = UserChallenge::kClaimed;
  records.RecordRemainHp(4, 1, 9500);
  records.RecordRemainHp(4, 2, 3000);
  EXPECT_THAT(normal->ReceivedBox, ElementsAre(2, 1, 1));
  EXPECT_THAT(Stored("USER_TALENT_CHALLENGE"),
              Holds(R"([{"$id":"1","TableId":4,"MaxRemainHp":3000,"ReceivedBox":[1,0,0]}])"));
}

// Before SetChapter(2) there is no table row for the player's chapter, which gives 0 instead of an
// error.
TEST_F(UserManagerTest, IdleGoldFollowsTheChapter) {
  AddTable("tbbattlelevelmainidle", "Id\tIdleGold\n2\t1|450");
  Start();
  EXPECT_EQ(UserMainLevelIdleManager::Instance().GetOneHourIdleGold(), 0);
  User().SetChapter(2);
  EXPECT_EQ(UserMainLevelIdleManager::Instance().GetOneHourIdleGold(), 450);
}

using UserReportTest = ServicesTest;

// The chapter reaches 4 twice, the second time after 0, yet just one line is logged.
TEST_F(UserReportTest, OnlyReachingChapterFourIsReported) {
  StartServices();
  for (const int chapter : {3, 4, 5, 0, 4}) {
    UserManager::Instance().SetChapter(chapter);
  }
  EXPECT_THAT(Logged("ChapterNumber"), ElementsAre(HasSubstr("Chapter=4")));
}

}  // namespace
}  // namespace velmarsk
