/*
 * Checks the shop: goods of the day, free gifts and chests, including who pays with what and when
 * a limit ends. Money is the delicate part, since the game subtracts gold and diamonds itself and
 * the server must remember what is spent until a save shows it. Items are different: the server
 * pushes their new totals, and equipment arrives as single pieces in a push of its own. Daily
 * limits and waits are tested by moving the clock.
 */
#include "StoreServerTest.h"

namespace velmarsk::devserver {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr int kDailyShop = 818;
constexpr int kFreeGift = 819;
constexpr int kOpenChest = 820;

// Takes the shop id first because most calls vary only that; type 1 and amount 1 are what the
// daily shop accepts.
Json Goods(int shopId, int type = 1, int amount = 1) {
  return {{"type", type}, {"shopId", shopId}, {"amount", amount}};
}

// "free" and "useItem" are flags of 0 or 1. With both at 0 the chest is paid in diamonds.
Json Chest(int specId, int num, int free, int useItem) {
  return {{"specId", specId}, {"num", num}, {"free", free}, {"useItem", useItem}};
}

using StoreRulesTest = StoreServerTest;

TEST_F(StoreRulesTest, TheLoginBringsTheDaysGoodsAndWhatWasBoughtOfThem) {
  EXPECT_EQ(login["shopDaily"]["goods"], Json::array({1, 2, 3}));
  // A multiple of a day's seconds, so the goods change at a day boundary, and the next line wants
  // that boundary still ahead.
  EXPECT_EQ(login["shopDaily"]["refreshTime"].get<int64_t>() % kSecondsPerDay, 0);
  EXPECT_GT(login["shopDaily"]["refreshTime"].get<int64_t>(), rules.Now());
  EXPECT_EQ(login["shopLimit"], Json::array());
  ASSERT_EQ(Ask(kDailyShop, Goods(1)), 0);
  EXPECT_EQ(LogInAgain()["shopLimit"], Json::parse(R"([{"shopId":1,"buyTimes":1}])"));
}

TEST_F(StoreRulesTest, AGoodSellsOnceADayForWhatItCosts) {
  SaveItems({{1050001, 2}});
  ASSERT_EQ(Ask(kDailyShop, Goods(1)), 0);
  EXPECT_EQ(Reply()["reward"], Json::parse(R"({"resource":{},"items":[{"itemId":1050001,"amount":5}]})"));
  // The total after the purchase: 2 saved + 5 bought = 7.
  EXPECT_THAT(PushedCounts(), ElementsAre("1050001:7"));
  ExpectRefused(kDailyShop, Goods(1), "sold out for today");
  // The game takes the 300 gold itself; until its save shows that, 700 are left, too few for good 3.
  ExpectRefused(kDailyShop, Goods(3), "too little gold");

  rules.Control("clock", R"({"seconds":86400})");
  EXPECT_EQ(Ask(kDailyShop, Goods(1)), 0) << "a new day";
}

TEST_F(StoreRulesTest, AGoodThatIsEquipmentComesAsANewPiece) {
  ASSERT_EQ(Ask(kDailyShop, Goods(2)), 0);
  const Json pieces = Reply()["reward"]["userEquips"];
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0]["equipId"], 1060101);
  EXPECT_THAT(Pushes(12000), ElementsAre(pieces[0]));
  EXPECT_THAT(Pushes(10053), SizeIs(1)) << "word of the first equipment";
}

TEST_F(StoreRulesTest, TheDailyShopRefusesWhatItDoesNotSell) {
  // Each request differs in one value from Goods(1), which would sell.
  ExpectRefused(kDailyShop, Goods(9), "no such good");
  ExpectRefused(kDailyShop, Goods(1, 2), "no such kind of purchase");
  ExpectRefused(kDailyShop, Goods(1, 1, 2), "one at a time");
  Save("DIAMOND_NUM", "99");
  ExpectRefused(kDailyShop, Goods(2), "too few diamonds");
}

TEST_F(StoreRulesTest, TheDailyGiftIsFreeTwiceThenForThreeAdsAndAgainTomorrow) {
  // Pairs of gift type and times a day: type 1 is free, type 2 is for an ad. Each type has its own
  // count, so using up the first leaves the second whole.
  for (const auto& [type, times] : {std::pair{1, 2}, std::pair{2, 3}}) {
    for (int taken = 0; taken < times; ++taken) {
      ASSERT_EQ(Ask(kFreeGift, {{"type", type}}), 0) << type;
      EXPECT_EQ(Reply()["reward"], Json::parse(R"({"resource":{"1":500},"items":[{"itemId":1050002,"amount":1}]})"));
    }
    ExpectRefused(kFreeGift, {{"type", type}}, "the day's gifts are taken");
  }
  Json ads = Json::array();
  const Json all = LogInAgain()["advertisements"];
  // Besides the second rewards of sign-in and task chests.
  for (const Json& record : all) {
    if (record["type"] == 1 || record["type"] == 2) {
      ads.push_back(record);
    }
  }
  ASSERT_EQ(ads.size(), 2u);
  EXPECT_EQ(ads[0]["type"], 1);
  // Counts the gifts taken, not those left.
  EXPECT_EQ(ads[0]["frequency"], 2);
  EXPECT_EQ(ads[1]["type"], 2);
  EXPECT_EQ(ads[1]["frequency"], 3);
  rules.Control("clock", R"({"seconds":86400})");
  EXPECT_EQ(Ask(kFreeGift, {{"type", 1}}), 0);
}

TEST_F(StoreRulesTest, AChestByKeyTakesTheKeyAndPaysItsGuaranteeOnTheThirdOpening) {
  SaveItems({{1020001, 3}});
  ASSERT_EQ(Ask(kOpenChest, Chest(1, 1, 0, 1)), 0);
  // The reply names the gain as "itemCount", while item pushes use "amount" for the total.
  EXPECT_EQ(Reply(), Json::parse(R"({"reward":{"items":[{"itemId":1050001,"itemCount":2}],"userEquips":[]},
                                     "shopChest":{"guaranteeCount":1,"guaranteeBigCount":1}})"));
  EXPECT_THAT(PushedCounts(), ElementsAre("1020001:2", "1050001:2"));
  ASSERT_EQ(Ask(kOpenChest, Chest(1, 1, 0, 1)), 0);
  ASSERT_EQ(Ask(kOpenChest, Chest(1, 1, 0, 1)), 0);
  const Json third = Reply();
  EXPECT_EQ(third["reward"]["items"], Json::array());
  ASSERT_EQ(third["reward"]["userEquips"].size(), 1u);
  EXPECT_EQ(third["reward"]["userEquips"][0]["equipId"], 1060101) << "the guarantee's equipment item is its piece";
  // The guarantee falls on the third opening and sets its count back to 0, so the next one is due
  // three openings later.
  EXPECT_EQ(third["shopChest"]["guaranteeCount"], 0);
  // No item total besides the key's: the piece goes out in its own push, and its equipment item is
  // never counted as held.
  EXPECT_THAT(PushedCounts(), ElementsAre("1020001:0"));
  EXPECT_THAT(Pushes(12000), ElementsAre(third["reward"]["userEquips"][0]));
  ExpectRefused(kOpenChest, Chest(1, 1, 0, 1), "no key left");
  EXPECT_EQ(LogInAgain()["shopChests"][0]["guaranteeCount"], 0);
}

TEST_F(StoreRulesTest, TenOpeningsCostTheirOwnPriceOrTenTimesOne) {
  SaveItems({{1020001, 10}, {1020003, 9}});
  ASSERT_EQ(Ask(kOpenChest, Chest(1, 10, 0, 1)), 0);
  EXPECT_EQ(Reply()["reward"]["items"].size() + Reply()["reward"]["userEquips"].size(), 10u);
  EXPECT_EQ(Reply()["reward"]["userEquips"].size(), 3u) << "the 3rd, 6th and 9th are guaranteed";
  // Seven openings without guarantee pay 2 each: 7 * 2 = 14.
  EXPECT_THAT(PushedCounts(), ElementsAre("1020001:0", "1050001:14"));

  ASSERT_EQ(Ask(kOpenChest, Chest(3, 10, 0, 1)), 0);
  // Ten openings at 2 each, added to the 14 from before: 14 + 20 = 34. No piece came, so chest 1's
  // ten openings did not count towards chest 3's big guarantee.
  EXPECT_THAT(PushedCounts(), ElementsAre("1020003:0", "1050001:34")) << "nine keys make a ten";
  ASSERT_EQ(Ask(kOpenChest, Chest(3, 10, 0, 0)), 0) << "1800 of 2000 diamonds";
  EXPECT_THAT(Reply()["reward"]["userEquips"], ElementsAre(::testing::_)) << "the 20th opening, the big guarantee";
  EXPECT_EQ(Reply()["shopChest"], Json::parse(R"({"guaranteeCount":0,"guaranteeBigCount":0})"));
  ASSERT_EQ(Ask(kOpenChest, Chest(3, 1, 0, 0)), 0) << "200 diamonds left";
  ExpectRefused(kOpenChest, Chest(3, 1, 0, 0), "the game has not saved its diamonds, but they are spent");
}

TEST_F(StoreRulesTest, TheFreeOpeningComesBackAfterItsWait) {
  ASSERT_EQ(Ask(kOpenChest, Chest(1, 1, 1, 0)), 0);
  EXPECT_THAT(PushedCounts(), ElementsAre("1050001:2")) << "it costs nothing";
  EXPECT_NEAR(LogInAgain()["shopChests"][0]["lastFreeTime"].get<double>(), static_cast<double>(rules.Now()), 1);
  ExpectRefused(kOpenChest, Chest(1, 1, 1, 0), "not yet due");
  // An hour and a second, enough for the wait to be over.
  rules.Control("clock", R"({"seconds":3601})");
  EXPECT_EQ(Ask(kOpenChest, Chest(1, 1, 1, 0)), 0);
}

TEST_F(StoreRulesTest, AChestRefusesWhatCannotBePaid) {
  SaveItems({{1020001, 1}});
  Save("DIAMOND_NUM", "99");
  // Each request fails for one reason. The last would pass as a free opening or with the one key;
  // only asking for both at once is wrong.
  const std::vector<std::pair<Json, std::string>> refusals = {
      {Chest(9, 1, 0, 1), "no such chest"},
      {Chest(1, 5, 0, 1), "one or ten"},
      {Chest(1, 10, 0, 1), "one key is no ten"},
      {Chest(3, 1, 0, 1), "no top key"},
      {Chest(1, 1, 0, 0), "too few diamonds"},
      {Chest(3, 1, 1, 0), "the top chest is never free"},
      {Chest(1, 1, 1, 1), "free or by key, not both"},
  };
  for (const auto& [body, why] : refusals) {
    ExpectRefused(kOpenChest, body, why);
  }
}

}  // namespace
}  // namespace velmarsk::devserver
