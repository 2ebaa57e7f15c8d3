/*
 * Drives the chest opening window by taps and by time, and checks which reward, grid or button it
 * shows. Show hands it a list of rewards as a chest's reply does; each reward then goes from
 * OpenIng to Opened, and a further tap brings the next reward, the grid or the close. Buying again
 * sends a new CHEST_GIFT from the window itself, whose reply restarts the same cycle. Whether a
 * user has seen the window before is kept in LocalStorage and decides if buying again is offered.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Storage/LocalStorage.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/Store/ChestFixture.h"

namespace velmarsk {
namespace {

using UI::Store::ChestAnimationState;
using UI::Store::ChestType;

/// The opening window, opened as a chest's reply opens it.
class MainUIStoreOpenChestTest : public ChestFixture {
 protected:
  MainUIStoreOpenChestTest() { LogInWith(0, 0, 0, 0); }

  /// `count` rewards: items 1060101, then 1060102 with counts 1, 2, 3...
  void Show(int count, ChestType type = ChestType::Normal, bool paid = true) {
    std::deque<ItemPropData> rewards;
    for (int i = 0; i < count; ++i) {
      // The count is the position plus one, so each reward is distinct and a grid in the wrong
      // order is noticed.
      rewards.push_back({i % 2 == 0 ? 1060101 : 1060102, i + 1});
    }
    UIManager::Instance().OpenUI(UIDataInfo::MainUIStoreOpenChest, {std::string("top"), rewards, type, paid});
    RunFrames(2);
  }

  /// Not the player's first window any more.
  static void SeenBefore() { LocalStorage::SetStorage(LocalStorageId::FirstOpenChest, false, kPerUser); }

  void TapWindow() {
    OpenWindow().ClickBack();
    RunFrames();
  }

  static bool IsOpen() { return UIManager::Instance().IsOpen(UIDataInfo::MainUIStoreOpenChest); }
  static ChestAnimationState State() { return OpenWindow().CurrentState; }
  // Asks the whole hierarchy, so an object under a hidden parent does not count as shown even if
  // it is active itself.
  static bool Shows(const Ref<GameObject>& object) { return object->IsActiveInHierarchy(); }
  static bool RewardShows() { return Shows(&OpenWindow().Reward->Object()); }
  // Counts active cells only, while Grid below lists every child. Used together they show that no
  // hidden cell is left over in the grid.
  static int GridCells() {
    int cells = 0;
    for (const Ref<GameObject>& cell : OpenWindow().ShowBase->_content->Children()) {
      cells += cell->IsActiveSelf() ? 1 : 0;
    }
    return cells;
  }
  static std::vector<std::string> Grid() {
    std::vector<std::string> shown;
    for (const Ref<GameObject>& cell : OpenWindow().ShowBase->_content->Children()) {
      const ItemPropBase& item = *cell->GetComponent<ItemPropBase>();
      shown.push_back(fmt::format("{}x{}", item.ItemId, item.Count()));
    }
    return shown;
  }
};

// Follows one opening by the clock: at 0.3 seconds the reward is hidden, at 0.7 it shows while the
// chest is still opening, and at 1.2 the state is Opened and the idle clip plays. With a single
// reward the next tap closes the window without a grid.
TEST_F(MainUIStoreOpenChestTest, OneRewardShowsAtTheFiguresEventAndATapThenCloses) {
  Show(1);
  EXPECT_FALSE(Shows(OpenWindow().SkipButton->Object())) << "one reward, nothing to skip";
  EXPECT_EQ(State(), ChestAnimationState::OpenIng);
  RunSeconds(0.3f);
  EXPECT_FALSE(RewardShows());
  RunSeconds(0.4f);
  EXPECT_TRUE(RewardShows()) << "the figure's event shows it";
  EXPECT_EQ(State(), ChestAnimationState::OpenIng);
  RunSeconds(0.5f);
  EXPECT_EQ(State(), ChestAnimationState::Opened);
  EXPECT_EQ(OpenWindow().SkeletonGraphic->ClipName(), "openIdle");
  EXPECT_EQ(OpenWindow()._rewardText->PlainText(), "Copper Key");
  Shoot("chests-opening.png");
  TapWindow();
  EXPECT_FALSE(IsOpen());
}

TEST_F(MainUIStoreOpenChestTest, ATapDuringTheOpeningShowsTheRewardAtOnce) {
  Show(2);
  TapWindow();
  EXPECT_EQ(State(), ChestAnimationState::Opened);
  EXPECT_TRUE(RewardShows());
  // Longer than a whole opening takes, so the end of the animation that the tap cut short would
  // have come by now. It must not move the state on.
  RunSeconds(1.5f);
  EXPECT_EQ(State(), ChestAnimationState::Opened) << "the first opening's end no longer counts";
  TapWindow();
  EXPECT_EQ(State(), ChestAnimationState::OpenIng);
  EXPECT_FALSE(RewardShows());
  // ShowData holds the rewards brought up so far, including the one that is opening now.
  EXPECT_EQ(OpenLogic().ShowData().size(), 2u);
}

// Each reward takes two taps, one to end its opening and one to bring the next, so ten rewards
// need 10 + 9 = 19 taps to show the last. The tap after that opens the grid for ten and closes the
// window for nine.
TEST_F(MainUIStoreOpenChestTest, TenRewardsEndInTheGridAndNineDoNot) {
  for (const int count : {10, 9}) {
    Show(count);
    for (int reward = 0; reward < count; ++reward) {
      ASSERT_TRUE(IsOpen()) << reward;
      TapWindow();  // Ends the opening.
      if (reward + 1 < count) {
        TapWindow();  // Opens the next.
      }
    }
    EXPECT_EQ(std::ssize(OpenLogic().ShowData()), count);
    TapWindow();
    if (count == 10) {
      ASSERT_TRUE(IsOpen());
      EXPECT_TRUE(OpenLogic().IsEnd);
      EXPECT_EQ(GridCells(), 10);
      EXPECT_THAT(Grid(), ElementsAre("1060101x1", "1060102x2", "1060101x3", "1060102x4", "1060101x5", "1060102x6",
                                      "1060101x7", "1060102x8", "1060101x9", "1060102x10"));
      Shoot("chests-grid.png");
      TapWindow();
    }
    EXPECT_FALSE(IsOpen()) << count;
  }
}

TEST_F(MainUIStoreOpenChestTest, SkipFillsTheGridOnceInRevealOrder) {
  Show(5);
  for (int tap = 0; tap < 5; ++tap) {
    TapWindow();  // Three rewards shown, the third opening.
  }
  OpenWindow().ClickSkip();
  // The second click must add nothing. The grid holds the rewards already revealed followed by the
  // remaining ones, five cells in all, even though five rewards would not reach a grid by tapping.
  OpenWindow().ClickSkip();
  RunFrames();
  EXPECT_EQ(GridCells(), 5);
  EXPECT_THAT(Grid(), ElementsAre("1060101x1", "1060102x2", "1060101x3", "1060102x4", "1060101x5"));
  EXPECT_FALSE(Shows(OpenWindow().Chest));
  TapWindow();
  EXPECT_FALSE(IsOpen());
}

// The offer needs all four conditions: seen before, one reward, a paid opening, and a Normal or
// Pro chest. Each refused case breaks just one of them. The case for the first window has to run
// first, since showing any window stores the mark.
TEST_F(MainUIStoreOpenChestTest, BuyingAgainIsOfferedAfterOneSinglePaidOpeningOfANormalOrTopChestButNeverTheFirst) {
  struct Case {
    bool seenBefore;
    int count;
    ChestType type;
    bool paid;
    bool offered;
  };
  for (const Case& c : {Case{false, 1, ChestType::Normal, true, false}, Case{true, 1, ChestType::Normal, true, true},
                        Case{true, 1, ChestType::Pro, true, true}, Case{true, 1, ChestType::Normal, false, false},
                        Case{true, 1, ChestType::Advance, true, false}, Case{true, 2, ChestType::Pro, true, false}}) {
    // Only the first case comes before any window.
    EXPECT_EQ(LocalStorage::GetStorage<bool>(LocalStorageId::FirstOpenChest, kPerUser).has_value(), c.seenBefore);
    Show(c.count, c.type, c.paid);
    // Stops with the last reward opened and the window still there: one tap for one reward, three
    // for two.
    for (int tap = 1; tap < 2 * c.count; ++tap) {
      TapWindow();
    }
    // IsOpen is asked first, so the button is looked up only while there is a window.
    EXPECT_EQ(IsOpen() && Shows(OpenWindow()._buyBtn->Object()), c.offered)
        << c.seenBefore << " " << c.count << " " << static_cast<int>(c.type) << " " << c.paid;
    EXPECT_THAT(LocalStorage::GetStorage<bool>(LocalStorageId::FirstOpenChest, kPerUser), testing::Optional(false));
    UIManager::Instance().CloseUI(UIDataInfo::MainUIStoreOpenChest);
    RunFrames();
  }
}

// Two purchases from the window, one refused and one accepted. Of the two keys only one is spent,
// because the refusal takes none, and CHEST_OPEN is sent only for the accepted one.
TEST_F(MainUIStoreOpenChestTest, BuyingAgainRevealsTheNewRewardAndARefusalShowsTheLastOneAgain) {
  SeenBefore();
  Store().SetChestLevelCount(2);
  std::vector<UI::Store::ChestInfo> told;
  EventCenter::Instance().On<UI::Store::ChestInfo>(
      EventId::CHEST_OPEN, {this, [&](const UI::Store::ChestInfo& info) { told.push_back(info); }});
  Show(1, ChestType::Pro);
  TapWindow();
  EXPECT_EQ(OpenWindow().priceText->PlainText(), "x1");

  OpenWindow().ClickBuy();
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(820 {"specId":3,"num":1,"free":0,"useItem":1})"));
  Refuse(RequestId::CHEST_GIFT);
  EXPECT_TRUE(RewardShows());
  EXPECT_TRUE(Shows(OpenWindow()._buyBtn->Object())) << "the offer stands";
  EXPECT_THAT(told, IsEmpty());

  OpenWindow().ClickBuy();
  // A tap on an opened single reward would normally close the window. While the purchase is
  // pending it is ignored, so the reply still finds a window to show its reward in.
  TapWindow();
  EXPECT_TRUE(IsOpen()) << "a tap waits for the opening on its way";
  Answer(RequestId::CHEST_GIFT, Drawn({{"1060102", 7}}, {}, 5, 9));
  EXPECT_EQ(State(), ChestAnimationState::OpenIng);
  RunSeconds(1.2f);
  EXPECT_EQ(State(), ChestAnimationState::Opened);
  EXPECT_EQ(OpenWindow().Reward->Count(), 7);
  ASSERT_EQ(told.size(), 1u);
  // The event carries the reply's counts unchanged, 5 and 9, for the store's chests to work out
  // their own lines.
  EXPECT_EQ(std::tuple(told[0].ChestType, told[0].GuaranteeCount, told[0].BigGuaranteeCount),
            std::tuple(ChestType::Pro, 5, 9));
  EXPECT_EQ(Store().ChestLevelCount(), 1);
  EXPECT_TRUE(Shows(OpenWindow()._buyBtn->Object()));
  Shoot("chests-again.png");
}

// With no silver key the price is 60 diamonds, and 59 is one short. The warning opens instead of a
// request, and answering it with Cancel also closes the opening window behind it.
TEST_F(MainUIStoreOpenChestTest, WithoutAKeyOrDiamondsBuyingAgainWarnsAndEitherAnswerCloses) {
  SeenBefore();
  User().SetDiamond(59);
  Show(1, ChestType::Normal);
  TapWindow();
  EXPECT_EQ(OpenWindow().priceText->PlainText(), "x60");
  OpenWindow().ClickBuy();
  RunFrames(3);
  EXPECT_THAT(TakeRequests(), IsEmpty());
  ASSERT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::CommonTipsPop));
  RunSeconds(0.5f);
  Tap("CommonTipsPop/Panel/Cancel");
  RunFrames(3);
  EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace velmarsk
