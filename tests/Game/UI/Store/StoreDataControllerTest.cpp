/*
 * Drives the store's data controller through a test game server: a login fills it, the replies to
 * its two pack requests add the cards, and later pushes change them. The tests feed JSON in, then
 * read the controller's public state, the events heard and the errors logged. Order matters: the
 * login asks for the pack lists, so they are answered after it, and a gift push changes something
 * only when both lists are there. The controller is one shared instance, so a second login within
 * a test shows what survives from the first.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Game/UI/Store/StoreDataController.h"
#include "Support/GameServerTest.h"

namespace velmarsk {
namespace {

using ::testing::SizeIs;
using UI::Store::ChapterGiftPtr;
using UI::Store::StoreDataController;

/// Chest keys 11, 12 and 13; a daily gift free once and twice for an ad; gold claims of the last row that has free
/// ones.
class StoreDataControllerTest : public GameServerTest {
 protected:
  // Only rows 2 and 3 of the gold table have free claims, so the limits must come from row 3: 2
  // free and 4 for an ad. Taking simply the last row would give 0 and 8.
  StoreDataControllerTest() {
    AddTable("tbshopchest", "Id\tCost\n1\t11|1\n2\t12|1\n3\t13|1");
    AddTable("tbshopgold", "Id\tFreeTimes\tAdTimes\n1\t0\t9\n2\t1\t3\n3\t2\t4\n4\t0\t8");
    AddTable("tbdataconfig", "Id\tValue\n502\t7|1|2\n503\t100101|60\n540\t3000|6000|9000");
    Connect();
    // Both events go into one list, so that a test can check their order as well as their number.
    for (const std::string_view id : {EventId::GEM_GIFT_INFO_UPDATE, EventId::CHAPTER_GIFT_INFO_UPDATE}) {
      EventCenter::Instance().On(id, {this, [this, id] { heard.emplace_back(id); }});
    }
  }

  static StoreDataController& Store() { return StoreDataController::Instance(); }

  /// The store's part of a login, with `changes` merged in; a null there removes the member.
  static Json Login(const Json& changes = Json::object()) {
    // A merge patch replaces an array as a whole: passing `items` drops the 4 keys numbered 13
    // instead of adding to them.
    Json login = StoreLogin({{"items", {{{"itemId", 13}, {"amount", 4}}}}});
    login.merge_patch(changes);
    return login;
  }

  /// Answers the two pack lists that the login asked for.
  void AnswerPacks(const Json& chapterPacks, const Json& gemPacks) {
    Answer(RequestId::GET_SERVER_EXCHANGE, {{"type", 101}}, chapterPacks);
    Answer(RequestId::GET_SERVER_EXCHANGE, {{"type", 0}}, gemPacks);
  }

  static std::vector<int> Ids(const std::vector<ChapterGiftPtr>& cards) {
    std::vector<int> ids;
    for (const ChapterGiftPtr& card : cards) {
      ids.push_back(card->ID);
    }
    return ids;
  }

  std::vector<std::string> heard;
};

// The first login runs before the listeners are set, so `told` holds only what the second one
// announces. The key count changes to 30 as well, but a login raises no key event.
TEST_F(StoreDataControllerTest, ALoginFillsTheStoreTellsTheEnergyListenersAndAsksForThePacks) {
  LogIn(Login());
  EXPECT_THAT(TakeRequests(),
              ElementsAre(R"(700 {"type":101})", R"(700 {"type":0})", "841 {}", R"(700 {"type":107})",
                          R"(921 {"mailType":1})", R"(921 {"mailType":2})", "82 {}", R"(1707 {"type":1})"));
  std::vector<std::string> told;
  Store().OnGoldItemCountChange += {this, [&](int count) { told.push_back(fmt::format("keys {}", count)); }};
  Store().OnAdBuyTimesChange += {this, [&](int times) { told.push_back(fmt::format("ad {}", times)); }};
  Store().OnDiamondBuyTimesChange += {this, [&](int times) { told.push_back(fmt::format("gems {}", times)); }};

  // Numbers may come as text, a missing amount counts as 0, and a record without an item id is
  // passed over. Advertisement types 1 and 2 count the free and ad claims of the daily gift, types
  // 3 and 4 those of the gold shop.
  LogIn(Login({{"items", {{{"itemId", "12"}, {"amount", "30"}}, {{"itemId", 11}}, {{"amount", 5}}}},
               {"energy", {{{"freeTimes", 1}, {"buyTimes", "2"}}}},
               {"shopDaily", {{"refreshTime", 99}, {"goods", {3, 1}}}},
               {"shopLimit", {{{"shopId", 1}, {"buyTimes", 2}}, {{"shopId", 5}, {"buyTimes", 9}}}},
               {"advertisements",
                {{{"type", 2}, {"frequency", 1}, {"receiveTime", 50}},
                 {{"type", 1}, {"frequency", 1}, {"receiveTime", 40}},
                 {{"type", 4}, {"frequency", 3}},
                 {{"type", 3}, {"frequency", 1}}}},
               {"shopChests", {{{"specId", 2}, {"lastFreeTime", "77"}, {"guaranteeCount", 3}}}}}));

  EXPECT_THAT(told, ElementsAre("ad 1", "gems 2"));
  EXPECT_EQ(Store().GoldId, 12);
  EXPECT_EQ(Store().GoldItemCount(), 30);
  EXPECT_EQ(Store().SilverItemCount(), 0);
  EXPECT_EQ(Store().ChestLevelCount(), 4);  // This login does not list the top chest's keys.
  EXPECT_EQ(Store().DailyGiftData->refreshTime, 99);
  // The order is that of `goods`, 3 before 1. Goods 3 has no purchase record and gets 0, and the
  // record of goods 5 is dropped because 5 is not on sale.
  EXPECT_EQ(Store().DailyGiftData->infos, (OrderedMap<int, int>{{3, 0}, {1, 2}}));
  const UI::Store::FreeGiftData& gifts = *Store().FreeGiftData;
  // The time is 40, from the free record of type 1, although the ad record with 50 stands first.
  EXPECT_EQ(std::tuple(gifts.receiveNumFree, gifts.receiveNumAD, gifts.receiveTime), std::tuple(1, 1, 40));
  EXPECT_EQ(std::tuple(gifts.MaxReceiveNumFree, gifts.MaxReceiveNumAD), std::tuple(1, 2));
  const UI::Store::FreeGoldData& gold = *Store().FreeGoldData;
  EXPECT_EQ(std::tuple(gold.receiveNumFree, gold.receiveNumAD, gold.MaxReceiveNumFree, gold.MaxReceiveNumAD),
            std::tuple(1, 3, 2, 4));
  ASSERT_EQ(Store().ChestData.size(), 1);
  EXPECT_EQ(Store().ChestData[2].lastFreeTime, 77);
  EXPECT_EQ(Store().ChestData[2].guaranteeCount, 3);
}

TEST_F(StoreDataControllerTest, ALoginThatLacksAPartLeavesTheStoreWholeAndABadRecordCostsOnlyItself) {
  LogIn(Login({{"items", {{{"itemId", 12}, {"amount", 30}}}}, {"shopChests", {{{"specId", 1}}}}}));
  TakeRequests();
  for (const char* part : {"items", "energy", "shopDaily", "shopLimit", "advertisements", "shopChests"}) {
    // In the round for "items" the key is given twice, and the Json object keeps the first, the
    // null, so the part is really missing. In the other rounds the empty list must leave the 30
    // keys as they are.
    Store().OnInit(JsonTool::ToText(
        Login({{part, part == std::string_view("energy") ? Json::array() : Json()}, {"items", Json::array()}})));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(part)));
    EXPECT_EQ(Store().GoldItemCount(), 30) << part;
    EXPECT_TRUE(Store().ChestData.contains(1)) << part;
  }
  // The pack lists are asked for all the same.
  EXPECT_EQ(TakeRequests().size(), 12);
  Store().OnInit("[1]");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no object")));

  // A record that does not read, or repeats an id, is skipped with a word in the log; the rest still counts.
  Store().OnInit(JsonTool::ToText(Login({
      {"items", {{{"itemId", 12}, {"amount", "many"}}, {{"itemId", 11}, {"amount", 3}}}},
      {"shopDaily", {{"refreshTime", 5}, {"goods", {4, "x", 4, 6}}}},
      {"shopLimit", {{{"shopId", 4}, {"buyTimes", 1}}, {{"shopId", 4}, {"buyTimes", 9}}}},
      {"advertisements", {{{"type", 3}, {"frequency", 1}}, {{"type", 3}, {"frequency", 5}}, {{"type", "?"}}}},
      {"shopChests",
       {{{"specId", 2}, {"guaranteeCount", 4}}, {{"specId", 2}}, {{"specId", 3}, {"lastFreeTime", "soon"}}}},
  })));
  // One error for the amount "many", two for the goods "x" and the second 4, one for the repeated
  // shop 4, two for the second type 3 and the type "?", and two for the second chest 2 and "soon":
  // 8 in all.
  EXPECT_THAT(TakeErrors(), SizeIs(8));
  // Key 12 keeps its 30 from the first login, because its new record did not read.
  EXPECT_EQ(std::tuple(Store().GoldItemCount(), Store().SilverItemCount()), std::tuple(30, 3));
  EXPECT_EQ(Store().DailyGiftData->infos, (OrderedMap<int, int>{{4, 1}, {6, 0}}));
  EXPECT_EQ(Store().FreeGoldData->receiveNumFree, 1);
  ASSERT_EQ(Store().ChestData.size(), 1);
  EXPECT_EQ(Store().ChestData[2].guaranteeCount, 4);
}

TEST_F(StoreDataControllerTest, ThePackRepliesSortTheCardsAndMarkTheGemPacksThatGiveDouble) {
  LogIn(Login());
  const Json card = {{"name", "pack_name"}, {"gem", 60},          {"buy_times", 1},
                     {"pf_payid", 9},       {"product_id", "30"}, {"icon_small", "Small"},
                     {"icon_big", "Big"},   {"off", 40},          {"reward", 3001}};
  Json cards = Json::object();
  // Cards 501 and 503 share order 2 to test a tie: 502 comes first with order 1, then 501 before
  // 503.
  for (const auto& [key, id, order] : {std::tuple{"a", 501, 2}, {"b", 502, 1}, {"c", 503, 2}}) {
    cards[key] = card;
    cards[key].update({{"id", id}, {"order", order}});
  }
  Json gems = Json::object();
  for (const int id : {601, 602, 603, 604, 605}) {
    gems[std::to_string(id)] = {{"id", id}};
  }
  // Only a multiple of exactly 2 means double, be it a number or the text "2" or "2.0". Pack 999
  // is in no configuration and must leave no entry.
  const Json multiples = {{{"id", 601}, {"multiple", "2"}}, {{"id", 602}, {"multiple", "2.0"}},
                          {{"id", 603}, {"multiple", 2}},   {{"id", 604}, {"multiple", 1}},
                          {{"id", 605}, {"multiple", 3}},   {{"id", 999}, {"multiple", 2}}};
  AnswerPacks({{"exchangeConfig", cards}, {"exchange", {{{"id", 503}}, {{"id", 999}}, {{"id", 501}}}}},
              {{"exchangeConfig", gems}, {"exchange", multiples}});

  std::vector<ChapterGiftPtr> byOrder;
  for (const auto& [id, gift] : Store().ChapterGiftData) {
    byOrder.push_back(gift);
  }
  EXPECT_EQ(Ids(byOrder), (std::vector{502, 501, 503}));
  // The packs on sale keep the order of the server's `exchange` list, not that of the cards, and
  // the unknown 999 is dropped.
  EXPECT_EQ(Ids(*Store().ChapterGiftData_CanBuy), (std::vector{503, 501}));
  EXPECT_EQ(Store().ChapterGiftData_CanBuy->front(), Store().ChapterGiftData[503]);
  const UI::Store::ChapterGiftData& first = *Store().ChapterGiftData[502];
  EXPECT_EQ(std::tuple(first.Price, first.Discount, first.BagName, first.BuyTimes, first.Reward),
            std::tuple(30, 40, "pack_name", 1, "3001"));
  const PayGiftPack& record = Store().ChapterGiftPayData[501];
  EXPECT_EQ(std::tuple(record.Num, record.PayId, record.Icon, record.Bg),
            std::tuple(60, 9, "Image/Store/Small", "Image/Store/Big"));
  EXPECT_EQ(Store().DiamondGiftData.size(), 5);
  EXPECT_EQ(Store().GemDouble,
            (OrderedMap<int, bool>{{601, true}, {602, true}, {603, true}, {604, false}, {605, false}}));
}

TEST_F(StoreDataControllerTest, TheGiftPushRefillsTheListOnSaleInPlace) {
  Push(ResponseId::CHAPTER_GIFT, {{"exchange", {{{"id", 501}}}}});  // Before the lists, it has nothing to change.
  EXPECT_EQ(Store().ChapterGiftData_CanBuy, nullptr);
  EXPECT_THAT(heard, ElementsAre("GEM_GIFT_INFO_UPDATE", "CHAPTER_GIFT_INFO_UPDATE"));

  LogIn(Login());
  Answer(RequestId::GET_SERVER_EXCHANGE, {{"type", 0}},
         {{"exchangeConfig", {{{"id", 601}}}}, {"exchange", Json::array()}});
  Push(ResponseId::CHAPTER_GIFT, {{"exchange", {{{"id", 601}, {"multiple", 2}}}}});  // The chapter packs have not come.
  EXPECT_THAT(Store().GemDouble, IsEmpty());

  LogIn(Login());
  // The entry {"bad", 1} stands among objects, so the initializer turns it into an array of two
  // elements, which is no pack.
  AnswerPacks(
      {{"exchangeConfig", {{{"id", 501}}, {{"id", 502}}, {{"id", 502}}, {"bad", 1}}}, {"exchange", {{{"id", 501}}}}},
      {{"exchangeConfig", {{{"id", 601}}}}, {"exchange", {{{"id", 601}, {"multiple", 2}}}}});
  EXPECT_THAT(TakeErrors(), SizeIs(2));  // The second pack 502, and the pack that is no object.
  EXPECT_EQ(Store().ChapterGiftPayData.size(), 2);
  // A second owner of the list shows whether the push refills the same vector. If it put a new one
  // in place, `held` would still read 501.
  const auto held = Store().ChapterGiftData_CanBuy;
  // One `exchange` list carries both kinds: 502 goes on sale, 601 only has its double mark
  // changed, and 7 belongs to neither.
  Push(ResponseId::CHAPTER_GIFT, {{"exchange", {{{"id", 601}, {"multiple", 1}}, {{"id", 502}}, {{"id", 7}}}}});
  EXPECT_EQ(Ids(*held), std::vector{502});
  EXPECT_EQ(held, Store().ChapterGiftData_CanBuy);
  EXPECT_FALSE(Store().GemDouble[601]);
  EXPECT_FALSE(Store().GemDouble.contains(7));
  // Two events for each of the three pushes make 6, which leaves none for the logins and the pack
  // replies.
  EXPECT_EQ(heard.size(), 6);
}

TEST_F(StoreDataControllerTest, TheStagePushRecordsAPurchase) {
  int told = 0;
  EventCenter::Instance().On(EventId::EXCHANGE_STAGE_UPDATE, {this, [&] { ++told; }});
  Push(ResponseId::PAY_GIFT, {{"exchangeId", 107001}, {"buyTime", 5}, {"receiveReward", {1, 0, 0}}});
  // A push without a body must not announce a stage or touch the stored one, so `told` stays at 1.
  Send({{"c", ResponseId::PAY_GIFT}});
  EXPECT_EQ(told, 1);
  EXPECT_EQ(User().ExchangeStages[107001].receiveReward, (std::vector{1, 0, 0}));
}

}  // namespace
}  // namespace velmarsk
