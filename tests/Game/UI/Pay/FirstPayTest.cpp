/*
 * Plays the server to the first-purchase window: pushes and replies go in, and the requests sent
 * and the parts showing are read back. `At` sets the server clock and `Bought` pushes the state of
 * the purchase, and the two together decide between the buy button, a claim and a countdown. The
 * tests set the clock first, so that the frames `Bought` runs already see the new time.
 */
#include "Core/Net/NetManager.h"
#include "Core/Text/TextPlus.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/Pay/FirstPayBase.h"
#include "Game/UI/Pay/FirstPayController.h"
#include "Support/GameServerTest.h"

namespace velmarsk {
namespace {

/// The first-purchase window, for a gift bought at server time kBought. Each day gives gold and diamonds.
class FirstPayTest : public GameServerTest {
 protected:
  static constexpr int64_t kBought = 1'800'000'000;
  // Day n of the gift opens at kBought + (n - 1) * kDay, so the second opens at 1'800'086'400 and
  // the third 86400 seconds after that.
  static constexpr int64_t kDay = 86400;

  FirstPayTest() {
    // Each entry is a resource id and an amount, so `2|300,1|100` is 300 diamonds and 100 gold.
    // Every row has two entries, hence the two cells a day that the checks on `Received` expect.
    AddTable("tbreward", "Id\tContent\n1018001\t2|300,1|100\n1018002\t1|2000,2|10\n1018003\t2|500,1|500");
    AddTable("tbdataconfig", "Id\tValue\n503\t100101|60\n540\t3000|6000|9000\n701\t106");
    Connect();
  }

  // The push carries the whole state, with one flag for each day in order, so it replaces what was
  // claimed before rather than adding to it.
  void Bought(std::vector<int> claimed) {
    Push(ResponseId::PAY_GIFT, {{"exchangeId", 107001}, {"buyTime", kBought}, {"receiveReward", claimed}});
    RunFrames(2);
  }

  /// Answers the waiting request of this id with a refusal and no data.
  void Refuse(RequestId id) {
    const auto& waiting = NetManager::Instance().CachePacks();
    const auto request =
        std::ranges::find(waiting, static_cast<int>(id), [](const auto& cached) { return cached.pack.c; });
    ASSERT_NE(request, waiting.end());
    Send({{"c", id}, {"o", *request->pack.o}, {"s", 5}});
    // The cache is asked again by count, because handling the reply removes the entry that
    // `request` pointed at. A request left waiting would fail here rather than confuse a later
    // answer.
    ASSERT_EQ(std::ranges::count(NetManager::Instance().CachePacks(), static_cast<int>(id),
                                 [](const auto& cached) { return cached.pack.c; }),
              0);
  }

  static void At(int64_t serverTime) { TimerManager::SetServerTime(serverTime); }

  // The result is null when the window has closed itself within the two frames, which happens once
  // all three days are claimed.
  Ref<FirstPayBase> Open() {
    UIManager::Instance().OpenUI(UIDataInfo::FirstPay);
    RunFrames(2);
    return Shown();
  }

  static Ref<FirstPayBase> Shown() { return UIManager::Instance().Object().GetComponentInChildren<FirstPayBase>(); }

  static std::vector<bool> Received(const GameObject& content) {
    std::vector<bool> marks;
    for (const Ref<GameObject>& cell : content.Children()) {
      marks.push_back(cell->GetComponent<ItemPropBase>()->Received());
    }
    return marks;
  }

  /// Which of buy, claim and the countdown show.
  static std::string Offer(const FirstPayBase& view) {
    // The three parts are joined without a separator, so two showing at once give a text such as
    // "buyclaim" and fail a comparison with either.
    return fmt::format("{}{}{}", view.BtnBuy->IsActiveSelf() ? "buy" : "", view.BtnClaim->IsActiveSelf() ? "claim" : "",
                       view.Time->IsActiveSelf() ? view.TextTime->TextBase()->PlainText() : "");
  }
};

TEST_F(FirstPayTest, TheWindowOffersThePackThenEachDayAsItOpens) {
  Ref<FirstPayBase> view = Open();
  ASSERT_TRUE(view);
  EXPECT_EQ(Offer(*view), "buy");
  EXPECT_EQ(view->RewardContentDay2->Children().size(), 2);

  // The pack's record has come: the button buys it through the server.
  FirstPayController::Instance().RequestFirstPayData();
  Answer(RequestId::GET_SERVER_EXCHANGE, {{"exchangeConfig", {{"107001", {{"id", 107001}, {"product_id", 6}}}}}});
  // Drops the requests sent so far, so that the next check sees the purchase alone.
  TakeRequests();
  view->OnPayClick();
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(719 {"exchangeId":107001})"));

  // The purchase's push turns the offer into the first day's claim at once. A refused claim changes nothing.
  At(kBought + 10);
  Bought({0, 0, 0});
  EXPECT_EQ(Offer(*view), "claim");
  view->OnClaimClick();
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(752 {"exchangeId":107001,"pos":1})"));
  Refuse(RequestId::FIRST_GIFT);
  EXPECT_EQ(Offer(*view), "claim");
  const int64_t diamonds = UserManager::Instance().Diamond();
  view->OnClaimClick();
  Answer(RequestId::FIRST_GIFT,
         {{"reward", {{"resource", {{"2", 300}}}, {"items", Json::array()}}},
          {"exchangeStage", {{"exchangeId", 107001}, {"buyTime", kBought}, {"receiveReward", {1, 0, 0}}}}});
  RunFrames(2);
  EXPECT_EQ(UserManager::Instance().Diamond(), diamonds + 300);
  // The purchase is 10 seconds old, so 86390 seconds remain until the second day: 23 hours, 59
  // minutes and 50 seconds, of which the two largest units show.
  EXPECT_EQ(Offer(*view), "23h 59m");

  const struct {
    std::vector<int> claimed;
    int64_t now;
    const char* offer;
    std::vector<bool> day2;
  } steps[] = {
      {{1, 0, 0}, kBought + kDay - 1, "00m 01s", {false, false}},
      {{1, 0, 0}, kBought + kDay, "claim", {false, false}},
      {{1, 1, 0}, kBought + 2 * kDay - 3600, "01h 00m", {true, true}},
  };
  for (const auto& [claimed, now, offer, day2] : steps) {
    SCOPED_TRACE(offer);
    At(now);
    Bought(claimed);
    EXPECT_EQ(Offer(*view), offer);
    EXPECT_THAT(Received(*view->RewardContentDay1), ElementsAre(true, true));
    EXPECT_EQ(Received(*view->RewardContentDay2), day2);
  }
}

TEST_F(FirstPayTest, AClaimWhoseRewardDoesNotReadStillCountsAndTheLastDayClosesTheWindow) {
  At(kBought + 3 * kDay);
  Bought({1, 1, 0});
  Ref<FirstPayBase> view = Open();
  ASSERT_EQ(Offer(*view), "claim");
  view->OnClaimClick();
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(752 {"exchangeId":107001,"pos":3})"));
  // This reward has no `items`, so it is reported as an error. The stage beside it is stored all
  // the same, which leaves no day to claim and closes the window.
  Answer(RequestId::FIRST_GIFT,
         {{"reward", {{"resource", {{"2", 500}}}}},
          {"exchangeStage", {{"exchangeId", 107001}, {"buyTime", kBought}, {"receiveReward", {1, 1, 1}}}}});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("reward")));
  RunFrames(2);
  EXPECT_EQ(UserManager::Instance().ExchangeStages[107001].receiveReward, (std::vector{1, 1, 1}));
  EXPECT_FALSE(Shown());

  // Shown again, it closes at once.
  EXPECT_FALSE(Open());
}

}  // namespace
}  // namespace velmarsk
