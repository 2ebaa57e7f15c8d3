/*
 * Sends the game server's pushes to a connected client and checks the models, the stored values
 * and the events that follow. The tests push a packet, then look at the model that owns the data
 * and at TakeErrors, which hands over the errors logged since it was last asked. Much of the code
 * deals with bad input: a malformed record costs itself and not its neighbours, and an error names
 * the packet and the member. Some pushes are deliberately ignored, because the device keeps its
 * own currencies.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Net/ISocketPack.h"
#include "Core/Storage/LocalStorage.h"
#include "Game/Net/PushResponse.h"
#include "Game/UI/Equip/EquipController.h"
#include "Game/UI/Mail/MailController.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"
#include "Game/UI/Store/StoreDataController.h"
#include "Game/UI/Task/TaskController.h"
#include "Game/User/UserBuffAttributeManager.h"
#include "Support/GameServerTest.h"

namespace velmarsk {
namespace {

using UI::Store::StoreDataController;

/// The pushes of the game server, as a connected player gets them.
class PushResponseTest : public GameServerTest {
 protected:
  PushResponseTest() {
    // The row with id 10 is the equipment that the EQUIP_CHANGE push refers to.
    AddTable("tbequipmain", "Id\tItemid\tGroup\tPart\tQual\n10\t1070001\t1\t1\t1");
    Connect();
  }

  /// Counts the raisings of each event.
  void Count(std::string_view eventId) {
    // The lambda copies the view and not the text behind it, so the id passed in must outlive the
    // listener, as a constant does.
    EventCenter::Instance().On(eventId, {this, [this, eventId] { ++raised[std::string(eventId)]; }});
  }

  // Reading an event that was never raised gives 0, since the map creates the missing entry.
  std::map<std::string, int> raised;
};

TEST_F(PushResponseTest, EachRecordPushReachesTheModelThatOwnsItAndOneWithoutDataChangesNothing) {
  // The cases share one player and run in order. Amounts replace what was there: item 1070001 goes
  // from 4 to 5, not to 9, and the attack buff from 7 to 8.
  const struct {
    ResponseId id;
    Json data;
    std::function<bool()> holds;
  } cases[] = {
      {ResponseId::ITEMSINGLE, {{"itemId", 1070001}, {"amount", 4}}, [] { return User().GetItemAmount(1070001) == 4; }},
      {ResponseId::ITEMARR,
       {{"items", {{{"itemId", 1070001}, {"amount", 5}}, {{"itemId", 1070002}, {"amount", 6}}}}},
       [] { return User().GetItemAmount(1070001) == 5 && User().GetItemAmount(1070002) == 6; }},
      {ResponseId::BUFFSINGLE,
       {{"id", 100101}, {"val", 7}},
       [] { return UserBuffAttributeManager::Instance().GetBuff(BuffIdEnum::ATTACK) == 7; }},
      {ResponseId::BUFFARR,
       {{"buffs", {{{"id", 100101}, {"val", 8}}, {{"id", 100301}, {"val", 9}}}}},
       [] {
         const auto& buffs = UserBuffAttributeManager::Instance();
         return buffs.GetBuff(BuffIdEnum::ATTACK) == 8 && buffs.GetBuff(BuffIdEnum::HP) == 9;
       }},
      {ResponseId::EQUIP_CHANGE,
       {{"equipUUID", "u1"}, {"equipId", 10}, {"lv", 2}},
       [] { return EquipController::Instance().EquipsMap.contains("u1"); }},
      {ResponseId::PAY_GIFT,
       {{"exchangeId", 5}, {"buyTime", 1}, {"receiveReward", {1}}},
       [] { return User().ExchangeStages.contains(5); }},
      {ResponseId::FREE_SHOP_GIFT,
       {{"advertisements", {{{"type", 101}, {"key", 3}, {"frequency", 1}}}}},
       [] { return User().Advertisements.size() == 1; }},
      // A list that is not there is an empty one.
      {ResponseId::FREE_SHOP_GIFT, Json::object(), [] { return User().Advertisements.size() == 1; }},
      {ResponseId::MAIL,
       {{"id", "m1"}, {"mailType", 1}, {"xmlId", 1}, {"sendTime", 1}, {"rewardId", 0}},
       [] {
         // The result is a pointer, so it is tested before the list's size is read.
         const auto* mails = MailController::Instance().GetMailData(1);
         return mails && mails->size() == 1;
       }},
  };
  MailController::Instance().InitData();
  for (const auto& push : cases) {
    // The empty push comes first. It must log no error, which the check after the loop covers for
    // all the cases together.
    Push(push.id, nullptr);
    Push(push.id, push.data);
    EXPECT_TRUE(push.holds()) << static_cast<int>(push.id) << " " << push.data.dump();
  }
  EXPECT_THAT(TakeErrors(), IsEmpty());

  // The level's totals are no record: they must be there, both, or the push changes nothing.
  Push(ResponseId::LEVEL_EXP_UPDATE, {{"level", 3}, {"exp", 10}});
  EXPECT_THAT(Stored("LEVEL"), Holds(3));
  // The push has a level but no `exp`. The stored level stays at 3, so the handler must have both
  // values before it writes either.
  Push(ResponseId::LEVEL_EXP_UPDATE, {{"level", 2}});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no \"exp\"")));
  EXPECT_THAT(Stored("LEVEL"), Holds(3));
}

TEST_F(PushResponseTest, TheNewsThatTheClientDoesNotUseIsOnlyReadAndTheDeviceKeepsItsCurrencies) {
  // Taken before the pushes, as the yardstick for the RESOURCE push that must not change it.
  const int64_t gold = User().GoldCoins();
  for (const ResponseId id : {ResponseId::PUSH_TEST, ResponseId::SEVEN_DAYS_SIGN, ResponseId::SEVEN_DAY_CHALLENGE_POINT,
                              ResponseId::DAILYWEEKLYCHEST}) {
    Push(id, {{"any", 1}});
    EXPECT_THAT(TakeErrors(), IsEmpty()) << static_cast<int>(id);
    // An array logs an error here, which shows that these packets are read even though their
    // content is not used.
    Push(id, Json::array({1}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("carries no object"))) << static_cast<int>(id);
  }
  // The same array logs nothing for these three, so their content is not looked at.
  for (const ResponseId id : {ResponseId::DAILY_SHOP_LIST, ResponseId::DAILY_SHOP_TIMES, ResponseId::ENERGY}) {
    Push(id, Json::array({1}));
  }
  Push(ResponseId::RESOURCE, {{"resources", {{{"rid", 1}, {"amount", 999}}}}});
  EXPECT_EQ(User().GoldCoins(), gold);
  EXPECT_THAT(TakeErrors(), IsEmpty());

  // Were it registered, it would take the server's counts.
  ISocketPack pack;
  // The handler is called directly with the data as JSON text. Entry 1 sets the gold coins to 999
  // and entry 2 the diamonds to 40; nothing is checked for entry 7.
  pack.d = R"({"resources":[{"rid":1,"amount":999},{"rid":2,"amount":40},{"rid":7,"amount":1}]})";
  PushResponse::ResourceResponse().Handler(pack);
  EXPECT_EQ(User().GoldCoins(), 999);
  EXPECT_EQ(User().Diamond(), 40);
}

TEST_F(PushResponseTest, AReadyAchievementLightsItsDotAndAnUnknownOneChangesNothing) {
  // "Achievement" hangs below "Task", so lighting the lower dot must light the upper one too.
  RedDotManager::Instance().Init({{"Task", {"Achievement"}}});
  // Achievement 101 is the one the model knows, which makes 102 in the first push the unknown one.
  TaskController::Instance().Achieves[101] = {.type = 1, .id = 101, .progress = 0, .status = 0};
  Count(EventId::ACHIEVEMENT_CHANGE);

  Push(ResponseId::ACHIEVEMENT_REWARD, {{"id", 102}, {"progress", 5}, {"status", 1}});
  EXPECT_FALSE(RedDotManager::Instance().GetKeyState("Achievement"));
  EXPECT_EQ(raised[std::string(EventId::ACHIEVEMENT_CHANGE)], 0);

  // Progress without readiness: the status is still 0, so the record changes and the event is
  // raised, but the dot stays dark.
  Push(ResponseId::ACHIEVEMENT_REWARD, {{"id", 101}, {"progress", 5}, {"status", 0}});
  EXPECT_EQ(TaskController::Instance().Achieves[101].progress, 5);
  EXPECT_FALSE(RedDotManager::Instance().GetKeyState("Achievement"));

  Push(ResponseId::ACHIEVEMENT_REWARD, {{"id", 101}, {"progress", 9}, {"status", 1}});
  EXPECT_TRUE(RedDotManager::Instance().GetKeyState("Achievement"));
  EXPECT_TRUE(RedDotManager::Instance().GetKeyState("Task"));
  // Both pushes for 101 raised the event, and the one for 102 did not.
  EXPECT_EQ(raised[std::string(EventId::ACHIEVEMENT_CHANGE)], 2);

  // TakeErrors does not return warnings, so a dropped packet leaves it empty.
  Push(ResponseId::ACHIEVEMENT_REWARD, "not an object");  // Dropped with a warning.
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(PushResponseTest, ABadRecordInAPushsListCostsOnlyItself) {
  // The bad record stands between two good ones, so the second good one shows that reading goes on
  // after the failure.
  Push(ResponseId::ITEMARR,
       {{"items", {{{"itemId", 1070001}, {"amount", 4}}, {{"itemId", "many"}}, {{"itemId", 1070002}, {"amount", 2}}}}});
  EXPECT_EQ(User().GetItemAmount(1070001), 4);
  EXPECT_EQ(User().GetItemAmount(1070002), 2);
  Push(ResponseId::FREE_SHOP_GIFT,
       {{"advertisements", {{{"type", "x"}}, {{"type", 101}, {"key", 3}, {"frequency", 1}}}}});
  EXPECT_EQ(User().Advertisements.size(), 1);
  // Each of the two lists logs one error, under the list's own name.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("items"), HasSubstr("advertisements")));
}

TEST_F(PushResponseTest, AValueThatDoesNotFitIsNamedByItsPacketAndMember) {
  // The wrong types are text for a number and an array for a number. The value 1e40 is a number,
  // but far beyond the range of a 64-bit integer.
  const struct {
    ResponseId id;
    Json data;
    std::string_view member;
  } cases[] = {
      {ResponseId::LEVEL_EXP_UPDATE, {{"level", "x"}, {"exp", 1}}, "level"},
      {ResponseId::LEVEL_EXP_UPDATE, {{"level", 1}, {"exp", 1e40}}, "exp"},
      {ResponseId::ITEMSINGLE, {{"itemId", 1070001}, {"amount", Json::array()}}, "amount"},
      {ResponseId::BUFFARR, {{"buffs", {{{"id", "x"}}}}}, "id"},
      {ResponseId::ATARGET_CHANGE, {{"aid", 1}, {"num", "many"}}, "num"},
  };
  for (const auto& push : cases) {
    Push(push.id, push.data);
    // The error must contain the packet's number and the member's name followed by a colon. It
    // must also be the single error of that push.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(std::to_string(static_cast<int>(push.id))),
                                                HasSubstr(fmt::format("{}: ", push.member)))))
        << push.data.dump();
  }
  // The push with the unreadable amount left no trace of the item.
  EXPECT_EQ(User().GetItemAmount(1070001), 0);
}

TEST_F(PushResponseTest, AListOfItemsIsSavedAndToldOfOnceWhateverItsLength) {
  std::vector<int> told;
  EventCenter::Instance().On<int>(EventId::ITEM_CHANGE, {this, [&](int itemId) { told.push_back(itemId); }});
  Json items = Json::array();
  // Odd amounts go to item 1070002 and even ones to 1070001, so the last amounts are 19,999 and
  // 20,000.
  for (int amount = 1; amount <= 20'000; ++amount) {
    items.push_back({{"itemId", 1070001 + amount % 2}, {"amount", amount}});
  }
  Push(ResponseId::ITEMARR, {{"items", items}});
  // One event for each item and not for each of the 20,000 records. Item 1070002 comes first
  // because the list begins with it, at amount 1.
  EXPECT_THAT(told, ElementsAre(1070002, 1070001));
  EXPECT_EQ(User().GetItemAmount(1070001), 20'000);
  EXPECT_EQ(User().GetItemAmount(1070002), 19'999);
  const std::optional<Preferences::Value> stored = Stored("USER_ITEMS");
  ASSERT_TRUE(stored);
  // The saved text holds the last amount, so the save did not happen before the whole list was
  // taken in.
  EXPECT_THAT(std::get<std::string>(*stored), HasSubstr("20000"));
}

// What the store makes of the list is its own (it waits for both pack lists of the login); the push always tells.
TEST_F(PushResponseTest, TheGiftsOnSaleAreToldEvenWhenNoneAreListed) {
  Count(EventId::GEM_GIFT_INFO_UPDATE);
  Count(EventId::CHAPTER_GIFT_INFO_UPDATE);
  // The three pushes carry one gift, an empty list and no list at all. Each must raise both
  // events, which makes 3 of either.
  Push(ResponseId::CHAPTER_GIFT, {{"exchange", {{{"id", "11"}, {"multiple", "2.0"}}}}});
  Push(ResponseId::CHAPTER_GIFT, {{"exchange", Json::array()}});
  Push(ResponseId::CHAPTER_GIFT, Json::object());
  EXPECT_EQ(raised[std::string(EventId::GEM_GIFT_INFO_UPDATE)], 3);
  EXPECT_EQ(raised[std::string(EventId::CHAPTER_GIFT_INFO_UPDATE)], 3);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(PushResponseTest, TheFirstEquipmentIsKeptOnceAndAPaymentResultGoesToThePurchases) {
  // The stored value is a mark and not a counter: after two pushes it is still 1.
  Push(ResponseId::FIRST_GET_EQUIP, Json::object());
  Push(ResponseId::FIRST_GET_EQUIP, Json::object());
  EXPECT_THAT(Stored("FirstGetEquip"), Holds(1));

  std::vector<Json> results;
  EventCenter::Instance().On<Json>(EventId::PAY_TO_SERVER_RESPONSE,
                                   {this, [&](const Json& result) { results.push_back(result); }});
  Push(ResponseId::PUSH_PAY_TO_SERVER, {{"orderId", "a1"}, {"status", 0}});
  // The listener gets the packet's data as it came, with nothing added or taken away.
  EXPECT_THAT(results, ElementsAre(Json{{"orderId", "a1"}, {"status", 0}}));
}

}  // namespace
}  // namespace velmarsk
