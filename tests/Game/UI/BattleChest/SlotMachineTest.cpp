/*
 * Drives the slot machine popup over a running battle: the pull and its spin, the payout
 * arithmetic, the ad that doubles a payout, and the ways out. Begin enters the battle and starts
 * recording gold events, and OpenMachine must come after it, so that the popup has a battle to
 * pause. Payments are judged by the recorded GoldCoinUpdate events, so that a payment made twice
 * shows as a second entry. Reel set-up and spin run on simulated time, hence the waits between
 * opening, pulling and checking.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Text/TextPlus.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screenshot.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Game/Common/UIManager.h"
#include "Game/Fight/FightManager.h"
#include "Game/UI/Battle/RewardItem.h"
#include "Game/UI/BattleChest/SlotMachine.h"
#include "Game/UI/BattleChest/SlotMachineScrollView.h"
#include "Game/User/UserManager.h"
#include "Game/User/UserModels.h"
#include "Support/BattleFixture.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

/// The slot machine over a battle of chapter 1, whose gold base is 60, with the shipped payout rates 5000, 8000 and
/// 12000 and multipliers 3, 5 and 10.
class SlotMachineTest : public BattleFixture {
 protected:
  // The listener appends the amount of each event, so golds holds the separate payments in order
  // and not a running total.
  void Begin() {
    EnterBattle(1);
    EventCenter::Instance().On<int>(EventId::GoldCoinUpdate, {this, [this](int gold) { golds.push_back(gold); }});
  }

  // Gives null when the popup did not open, so callers assert the result before use. The reels are
  // not ready yet on return: a pull counts only once IsSetUp holds, for which the tests wait
  // another half second.
  Ref<SlotMachineBase> OpenMachine() {
    UIManager::Instance().OpenUI(UIDataInfo::SlotMachine, {1});
    RunFrames(2);
    return Scene::Instance().FindComponent<SlotMachineBase>();
  }

  /// Every reel stops on icon 0.
  static void RigForThreeCoins(SlotMachineBase& machine) {
    // TotalWeight is the sum of the weights, 1 + 0 + 0 + 0 + 0 + 0 = 1, so the two lines belong
    // together.
    machine.Weight = {1, 0, 0, 0, 0, 0};
    machine.TotalWeight = 1;
  }

  static bool TipShows() { return UIManager::Instance().IsOpen(UIDataInfo::CommonTips); }

  std::vector<int> golds;
};

TEST_F(SlotMachineTest, APullStopsEachReelOnTheIconItPaysAndTheAdDoublesThePayoutOnce) {
  Begin();
  const Ref<SlotMachineBase> machine = OpenMachine();
  ASSERT_TRUE(machine);
  EXPECT_TRUE(Fight().IsPause);
  // A pull this early is dropped without a word, unlike the one made during a spin further down,
  // which raises the tip.
  machine->SimulateSlotMachine();
  EXPECT_FALSE(machine->Simulating) << "the lever waits for the reels to be set up";
  EXPECT_FALSE(TipShows());
  RunSeconds(0.5f);
  ASSERT_TRUE(machine->IsSetUp());
  EXPECT_FALSE(machine->ButtonDoubleAd->IsActiveInHierarchy()) << "no ad before there is a payout to double";
  TakeScreenshot().SavePng("slot-machine.png");

  Tap("BattleChestGold/BtnPull");
  EXPECT_TRUE(machine->Simulating);
  // The one pull is spent when the spin starts, not when it ends.
  EXPECT_EQ(machine->SimulateTimesLeft(), 0);
  machine->SimulateSlotMachine();
  EXPECT_TRUE(TipShows()) << "no second pull while one runs";
  RunSeconds(0.8f);
  TakeScreenshot().SavePng("slot-machine-spin.png");
  RunSeconds(4);
  ASSERT_TRUE(machine->IsEnd);
  ASSERT_EQ(machine->RewardItemList.size(), 3u);
  for (size_t reel = 0; reel < 3; ++reel) {
    // The middle index counts along the reel's strip, so modulo 3 brings it back to one of the
    // three icons.
    const int middle = machine->Adapters[reel]->MiddleIndex();
    EXPECT_EQ(machine->RewardItemList[reel]->Icon->sprite, machine->NormalIcons[static_cast<size_t>(middle) % 3])
        << "reel " << reel << " shows the icon that it pays";
  }
  // This pull is not rigged, so the amount is unknown beforehand. One entry equal to GetCoinResult
  // shows that it was paid exactly once.
  ASSERT_THAT(golds, ElementsAre(machine->GetCoinResult));
  EXPECT_GT(machine->GetCoinResult, 0);
  EXPECT_TRUE(machine->BtnChestPopClose->interactable);
  EXPECT_TRUE(machine->ButtonDoubleAd->IsActiveInHierarchy());
  TakeScreenshot().SavePng("slot-machine-paid.png");

  // For an ad-free player the tap on the ad button grants the doubling at once, with no ad to sit
  // through.
  UserManager::Instance().SetIsAdFree(true);
  Tap("BattleChestGold/ButtonDoubleAd");
  Tap("BattleChestGold/BtnPull");
  // Doubling sends a second event of the same amount and leaves GetCoinResult at the single
  // amount, hence paid, paid and not one entry of twice the sum.
  const int paid = machine->GetCoinResult;
  EXPECT_THAT(golds, ElementsAre(paid, paid));
  EXPECT_TRUE(machine->RewardItemList[0]->NodeDouble->IsActiveInHierarchy());
  EXPECT_FALSE(machine->ButtonDoubleAd->IsActiveInHierarchy());
  // The button is hidden by now, so the handler is called directly to show that it refuses a
  // second doubling by itself.
  machine->OnButtonDoubleAdTap();
  EXPECT_THAT(golds, ElementsAre(paid, paid)) << "one double a pull";

  Tap("BattleChestGold/BtnChestPopClose");
  RunFrames(2);
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::SlotMachine));
  EXPECT_FALSE(Fight().IsPause);
}

TEST_F(SlotMachineTest, ThePayoutSumsTheSharesBeforeTruncatingAndTheGoldBaseFallsBackToTheChapterThenZero) {
  // A base of 333 gives shares with fractions: truncated one by one they would add up to 166 + 266
  // + 399 = 831 instead of 832. Row 7 is reached only through TableId.
  AddTable("tbplaylevelmain", "Id\tLevel\tGoldBase\n1\t1\t333\n7\t7\t1000\n");
  Begin();
  const Ref<SlotMachineBase> machine = OpenMachine();
  ASSERT_TRUE(machine);
  machine->ResetDisplay();
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::SlotMachine)) << "no way out before the payout";

  struct Case {
    int levelId;
    int tableId;
    std::vector<int> result;
    int payout;
  };
  // The first sum is 832.5, cut to 832. Three times 399.6 is 1198.8, and times 10 exactly 11988.
  // Level 99 has no row, so TableId 7 supplies the base 1000: three shares of 500, times 3, make
  // 4500. Neither 99 nor 98 has a row, which leaves a base of 0.
  for (const Case& c : {
           Case{1, 0, {0, 1, 2}, 832},    // 166.5 + 266.4 + 399.6
           Case{1, 0, {2, 2, 2}, 11988},  // 1198.8 times 10
           Case{99, 7, {0, 0, 0}, 4500},  // no chapter row of the level: that of the chapter it came from
           Case{99, 98, {0, 1, 2}, 0},
       }) {
    Fight().FightParam.FightLevelID = c.levelId;
    Fight().FightParam.TableId = c.tableId;
    // Setting the result by hand lets GetResult be checked without a spin.
    machine->Result = c.result;
    EXPECT_EQ(machine->GetResult(), c.payout) << c.levelId << " " << c.tableId;
  }
  EXPECT_EQ(SlotMachineBase::IconShare(333, 12000), 399) << "a row shows its share truncated";
  // 500,000 times 12,000 is 6,000,000,000, more than a 32-bit int holds, although the share after
  // dividing by 10,000 fits again.
  EXPECT_EQ(SlotMachineBase::IconShare(500'000, 12'000), 600'000) << "the product does not overflow";
}

TEST_F(SlotMachineTest, ThreeAlikeShowTheMultiplierAndStillOpenTheWayOut) {
  Begin();
  const Ref<SlotMachineBase> machine = OpenMachine();
  ASSERT_TRUE(machine);
  RunSeconds(0.5f);
  RigForThreeCoins(*machine);
  machine->SimulateSlotMachine();
  RunSeconds(4.5f);
  ASSERT_TRUE(machine->IsEnd);
  EXPECT_TRUE(machine->Title->IsActiveInHierarchy());
  EXPECT_EQ(Screen::TextOf(machine->TitleText->Object()), "Three of a kind! Gold x3");
  // The base of 60 at a rate of 5000 in 10,000 gives the 30 of one reel.
  EXPECT_THAT(golds, ElementsAre(270)) << "three times 30, times 3";
  for (const Ref<RewardItem>& row : machine->RewardItemList) {
    EXPECT_EQ(Screen::TextOf(row->Title->Object()), "30 gold") << "the rows show the plain shares";
  }
  EXPECT_TRUE(machine->BtnChestPopClose->interactable);
  TakeScreenshot().SavePng("slot-machine-three.png");
  // Once the payout is made, a tap on this area closes the popup just as the close button does.
  Tap("BattleChestGold/TapArea");
  RunFrames(2);
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::SlotMachine));
}

TEST_F(SlotMachineTest, ACancelledAdMayBeTriedAgainAndOneThatEndsAfterItsBattlePaysNothing) {
  Begin();
  UserModels::Load();
  // Here the doubling goes through the ad screen, whose Cancel and Continue buttons decide the
  // outcome.
  Instantiate(Assets::Require<Template>("Prefab/Services"));
  RunFrames(5);
  const Ref<SlotMachineBase> machine = OpenMachine();
  ASSERT_TRUE(machine);
  RunSeconds(0.5f);
  RigForThreeCoins(*machine);
  machine->SimulateSlotMachine();
  RunSeconds(4.5f);
  ASSERT_TRUE(machine->IsEnd);
  Tap("BattleChestGold/ButtonDoubleAd");
  RunSeconds(1);
  Tap("Ad/Cancel");
  RunSeconds(1);
  EXPECT_THAT(golds, ElementsAre(270));
  ASSERT_TRUE(machine->ButtonDoubleAd->IsActiveInHierarchy()) << "a cancelled ad may be tried again";
  Tap("BattleChestGold/ButtonDoubleAd");
  RunSeconds(3);
  // The battle's canvas goes while the ad is still up. Continue then completes the ad, and its
  // reward must find nothing left to pay, so the single 270 stays alone.
  Fight().BattleUICanvas->Destroy();
  Tap("Ad/Continue");
  RunFrames(2);
  EXPECT_THAT(golds, ElementsAre(270));
}

}  // namespace
}  // namespace velmarsk
