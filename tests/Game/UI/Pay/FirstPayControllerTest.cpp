/*
 * Checks the first-purchase gift, pack 107001, whose reward is spread over three days.
 * FirstPayController fetches the pack, asks to buy it and claims its days, while the purchase
 * itself arrives as a pushed stage kept in the user's ExchangeStages. From that stage and the
 * server time GetState works out the step, the days received and the next unlock time. The tests
 * push stages with Bought, set the clock where time matters, and compare requests, state and the
 * button on the battle tab.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Storage/LocalStorage.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Template.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/MainUI/MainUIBattleBase.h"
#include "Game/UI/Pay/FirstPayController.h"
#include "Game/User/UserModels.h"
#include "Support/GameServerTest.h"

namespace velmarsk {
namespace {

using Step = FirstPayState::Step;
using ::testing::Each;

/// The gift bought at server time kBought.
class FirstPayControllerTest : public GameServerTest {
 protected:
  // Both values are in seconds, as the server time is.
  static constexpr int64_t kBought = 1'800'000'000;
  static constexpr int64_t kDay = 86400;

  FirstPayControllerTest() {
    // The player's constants and those that the main screen reads.
    AddTable("tbdataconfig",
             "Id\tValue\n503\t100101|60\n540\t3000|6000|9000\n801\t60\n1010\t1|200,1|400,1|650,1|1000,1|1500");
    Connect();
  }

  static FirstPayController& Gift() { return FirstPayController::Instance(); }

  // Sends the stage as a push, without a request before it. The list holds one entry for each day,
  // 1 once that day's reward has been claimed.
  void Bought(std::vector<int> claimed) {
    Push(ResponseId::PAY_GIFT, {{"exchangeId", 107001}, {"buyTime", kBought}, {"receiveReward", claimed}});
  }
};

TEST_F(FirstPayControllerTest, ThePackRecordComesOnlyWithPack107001) {
  // Without a pack this must send nothing: a purchase request would break the check on the
  // requests after the loop.
  Gift().PayFirstGift();  // Nothing to buy yet.
  const Json pack = {{"id", 107001}, {"gem", 60}, {"name", "first_pay"}, {"product_id", 6}};
  // The first reply holds a proper pack. The others are null, hold another id or hold text in
  // place of the pack, and none of them may replace or clear the pack already taken.
  const Json replies[] = {
      {{"exchangeConfig", {{"107001", pack}}}},
      nullptr,
      {{"exchangeConfig", {{"107002", pack}}}},
      {{"exchangeConfig", {{"107001", "pack"}}}},
  };
  for (const Json& reply : replies) {
    Gift().RequestFirstPayData();
    Answer(RequestId::GET_SERVER_EXCHANGE, reply);
    // Stops the test here if there is no pack, because the next check dereferences it.
    ASSERT_TRUE(Gift().firstPayGiftPack) << reply;
    EXPECT_EQ(std::tuple(Gift().firstPayGiftPack->ID, Gift().firstPayGiftPack->Num, Gift().firstPayGiftPack->ProductId),
              std::tuple(107001, 60, 6));
  }
  EXPECT_THAT(TakeRequests(), Each(R"(700 {"type":107})"));

  Gift().PayFirstGift();
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(719 {"exchangeId":107001})"));
  EXPECT_FALSE(FirstPayController::IsShowRedPoint());
}

TEST_F(FirstPayControllerTest, AClaimAsksForTheFirstDayLeftAndTakesTheNewStage) {
  const struct {
    std::optional<std::vector<int>> claimed;
    std::vector<std::string> sent;
  } cases[] = {
      {std::nullopt, {}},  // Not bought.
      {{{0, 0, 0}}, {R"(752 {"exchangeId":107001,"pos":1})"}},
      {{{1, 0, 0}}, {R"(752 {"exchangeId":107001,"pos":2})"}},
      {{{1, 1, 0}}, {R"(752 {"exchangeId":107001,"pos":3})"}},
      {{{1}}, {}},  // A stage without its three days is not claimed from.
      {{{1, 1, 1}}, {}},
  };
  for (const auto& test : cases) {
    // Removes the stage of the round before, without which the case of a gift not bought could not
    // be told apart.
    User().ExchangeStages.clear();
    if (test.claimed) {
      Bought(*test.claimed);
    }
    Gift().GetFirstGift();
    EXPECT_EQ(TakeRequests(), test.sent);
  }

  int told = 0;
  EventCenter::Instance().On(EventId::EXCHANGE_STAGE_UPDATE, {this, [&] { ++told; }});
  // The push raises the first event. The null answer changes no stage and raises none, and the
  // answer with a new stage raises the second.
  Bought({1, 0, 0});
  Gift().GetFirstGift();
  Answer(RequestId::FIRST_GIFT, nullptr);
  EXPECT_EQ(told, 1);
  Gift().GetFirstGift();
  Answer(RequestId::FIRST_GIFT,
         {{"reward", {{"resource", {{"1", 50}}}, {"items", Json::array()}}},
          {"exchangeStage", {{"exchangeId", 107001}, {"buyTime", kBought}, {"receiveReward", {1, 1, 0}}}}});
  EXPECT_EQ(told, 2);
  // The 50 gold of the reply comes on top of the 100 that the player starts with.
  EXPECT_EQ(User().GoldCoins(), 150);
  EXPECT_EQ(User().ExchangeStages[107001].receiveReward, (std::vector{1, 1, 0}));
}

TEST_F(FirstPayControllerTest, EachDayOpensADayAfterTheOneBeforeCountedFromThePurchase) {
  EXPECT_EQ(FirstPayController::GetState().step, Step::NotBought);
  // A day opens at the purchase time plus one day for each day received: after two it is kBought +
  // 2 * kDay. One second earlier it is still locked, at that very second it is claimable. The
  // unlock time is 0 for the first day, which is open at once, and when nothing is left.
  const struct {
    std::vector<int> claimed;
    int64_t now;
    Step step;
    int receivedDays;
    int64_t unlockTime;
  } cases[] = {
      {{0, 0, 0}, kBought, Step::Claimable, 0, 0},
      {{1, 0, 0}, kBought + kDay - 1, Step::Locked, 1, kBought + kDay},
      {{1, 0, 0}, kBought + kDay, Step::Claimable, 1, kBought + kDay},
      {{1, 1, 0}, kBought + kDay, Step::Locked, 2, kBought + 2 * kDay},
      {{1, 1, 0}, kBought + 2 * kDay, Step::Claimable, 2, kBought + 2 * kDay},
      {{1, 1, 1}, kBought, Step::Finished, 3, 0},
  };
  for (const auto& test : cases) {
    Bought(test.claimed);
    TimerManager::SetServerTime(test.now);
    const FirstPayState state = FirstPayController::GetState();
    EXPECT_EQ(std::tuple(state.step, state.receivedDays, state.unlockTime),
              std::tuple(test.step, test.receivedDays, test.unlockTime))
        << test.now - kBought;
  }
}

TEST_F(FirstPayControllerTest, TheBattleTabOffersTheGiftUntilTheLastDayIsClaimed) {
  // The chapters are stored before Load and the screen is created after it, so the battle tab
  // starts from a player with 4 chapters won.
  LocalStorage::SetStorage(LocalStorageId::BattleChapter, 4, kPerUser);
  LocalStorage::SetStorage(LocalStorageId::WinChapter, 4, kPerUser);
  UserModels::Load();
  const Ref<GameObject> screen =
      Instantiate(Assets::Load<Template>("Prefab/UI/MainUI/MainUI"), UIManager::Instance().MainUILayer);
  RunFrames(2);
  const Ref<GameObject> button = screen->GetComponentInChildren<MainUIBattleBase>()->FirstPay;
  EXPECT_TRUE(button->IsActiveSelf());

  Bought({1, 1, 0});
  Gift().GetFirstGift();
  // This claim takes the last day. The new stage alone hides the button, with no reward in the
  // reply and without the screen being shown again.
  Answer(RequestId::FIRST_GIFT, {{"exchangeStage", {{"exchangeId", 107001}, {"receiveReward", {1, 1, 1}}}}});
  EXPECT_FALSE(button->IsActiveSelf());
}

}  // namespace
}  // namespace velmarsk
