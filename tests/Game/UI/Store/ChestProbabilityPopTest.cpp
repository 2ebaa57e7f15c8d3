/*
 * Checks the window that lists a chest's odds, from the table's text to the rows on the screen.
 * TiersOf turns a chest's entries of quality, reward and weight into tiers with a title key, a
 * chance, a mark and items, and the window shows one row for each tier. The first fixture supplies
 * small tables with known weights and broken entries. The second adds no tables, so its case
 * covers the odds the game comes with.
 */
#include "Core/Text/TextPlus.h"
#include "Engine/Render/Screenshot.h"
#include "Engine/Scene/Scene.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/Store/ChestProbabilityPop.h"
#include "Game/UI/Store/QualityType.h"
#include "Support/GameTest.h"
#include "Support/PlayerTest.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

using ::testing::Not;

/// Chests whose odds are: 1, 1 and 2; 1 and 2; nothing at all; top-grade gear, gold and other gear; an entry that does
/// not read; and a tier without items between two others. Equipment 1060101 is top grade, 1060102 is not.
class ChestProbabilityPopTest : public PlayerTest {
 protected:
  // Each chest serves one situation, and the reward in the middle of an entry points into
  // tbreward. Reward 904 exists but has no content, which makes the empty tier of chest 6.
  ChestProbabilityPopTest() {
    AddTable("tbshopchest",
             "Id\tProbability\n1\t1|903|1,2|903|1,3|903|2\n2\t1|903|1,2|903|2\n3\t1|903|0,2|903|0\n"
             "4\t5|901|30,1|902|60,4|903|10\n5\t1|903|1,bad|entry\n6\t1|903|1,2|904|1,3|903|2");
    AddTable("tbreward", "Id\tContent\n901\t1060101|3,1060102|2\n902\t1|500,2|30\n903\t1060102|1\n904\t");
    AddTable("tbequipmain", "Id\tItemid\tQual\tSequip\n1001\t0\t1\t0\n1060101\t1060101\t5\t1\n1060102\t1060102\t4\t0");
    AddTable("tbitem",
             "Id\tType\tQuality\tName\tIcon\n1040001\t104\t1\t\t\n1070001\t107\t1\t\t\n1070002\t107\t1\t\t\n"
             "1060101\t104\t5\titem_name_1020003\tImage/Item/Item_Icon_1010001\n"
             "1060102\t104\t4\titem_name_1020002\tImage/Item/Item_Icon_1040001");
    AddTable("tbdataconfig", "Id\tValue\n503\t100101|60\n540\t3000|6000|9000\n701\t106|107");
    Start();
    RunFrames();
  }

  static std::vector<std::string> Chances(int chest) {
    std::vector<std::string> chances;
    for (const ChestOddsTier& tier : ChestProbabilityPop::TiersOf(chest)) {
      chances.push_back(tier.chance);
    }
    return chances;
  }
};

TEST_F(ChestProbabilityPopTest, EachTiersChanceIsItsShareOfTheWeightsWithTwoDecimals) {
  // The weights add up to 1 + 1 + 2 = 4, so the chances are 1/4, 1/4 and 2/4.
  EXPECT_THAT(Chances(1), ElementsAre("25.00%", "25.00%", "50.00%"));
  EXPECT_THAT(Chances(2), ElementsAre("33.33%", "66.67%"));
  EXPECT_THAT(Chances(3), ElementsAre("0.00%", "0.00%")) << "no weight at all is no chance";
}

TEST_F(ChestProbabilityPopTest, WhatDoesNotReadEndsTheListAndTheRowsBeforeItStay) {
  // The total needs the weight of every entry, so one that does not read leaves even the good
  // entry before it without a chance, and the list is empty.
  EXPECT_THAT(Chances(5), IsEmpty()) << "without every weight there is no total";
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'bad|entry' is not quality|reward|weight")));
  // Here all the weights read and add up to 4, so the first tier gets its 25.00%. The empty reward
  // is met only when the second tier is built; the list ends there, and the third tier is not
  // reached.
  EXPECT_THAT(Chances(6), ElementsAre("25.00%"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("reward 904 of an odds tier has no items")));
}

TEST_F(ChestProbabilityPopTest, TheMarkFollowsTheFirstItemAndEveryItemShowsOnce) {
  const std::vector<ChestOddsTier> tiers = ChestProbabilityPop::TiersOf(4);
  ASSERT_EQ(tiers.size(), 3u) << "a tier that begins with gold ends nothing";
  const auto items = [](const ChestOddsTier& tier) {
    std::vector<std::string> shown;
    for (const ItemPropData& item : tier.items) {
      shown.push_back(fmt::format("{}x{}", item.id, item.count));
    }
    return shown;
  };
  // The weights 30, 60 and 10 add up to 100, so they are also the percentages. The mark is true
  // because the first item, 1060101, is top grade, although 1060102 follows it.
  EXPECT_EQ(std::tuple(tiers[0].titleKey, tiers[0].chance, tiers[0].pro), std::tuple("quality_name_5", "30.00%", true));
  // The reward gives three and two of these, but the odds list shows each item with a count of 1.
  // The same goes for the 500 and 30 of the next tier.
  EXPECT_THAT(items(tiers[0]), ElementsAre("1060101x1", "1060102x1"));
  EXPECT_EQ(std::tuple(tiers[1].titleKey, tiers[1].chance, tiers[1].pro),
            std::tuple("quality_name_1", "60.00%", false));
  EXPECT_THAT(items(tiers[1]), ElementsAre("1x1", "2x1"));
  EXPECT_EQ(std::tuple(tiers[2].titleKey, tiers[2].pro), std::tuple("quality_name_4", false));
}

TEST_F(ChestProbabilityPopTest, TheWindowListsARowATier) {
  UIManager::Instance().OpenUI(UIDataInfo::ChestProbabilityPop, {4});
  RunSeconds(0.6f);
  const std::vector<Ref<QualityTypeBase>> rows = Scene::Instance().FindComponents<QualityTypeBase>();
  std::vector<std::string> shown;
  for (const Ref<QualityTypeBase>& row : rows) {
    // Inactive rows are passed over, so only those the player can see are compared.
    if (row->Object().IsActiveSelf()) {
      shown.push_back(fmt::format("{} {} {} {}", Screen::TextOf(row->Title->Object()),
                                  Screen::TextOf(row->Desc->Object()), row->Icon_Pro->IsActiveSelf(),
                                  row->Content->Children().size()));
    }
  }
  // The last two values of a row are its mark and the number of its item cells: two, two and one,
  // as in the rewards of chest 4.
  EXPECT_THAT(shown, ElementsAre("Legendary Chance 30.00% true 2", "Common Chance 60.00% false 2",
                                 "Epic Chance 10.00% false 1"));
  TakeScreenshot().SavePng("chests-odds.png");
}

}  // namespace
}  // namespace velmarsk

namespace velmarsk {
namespace {

/// The game's own chests.
class ShippedChestOddsTest : public GameTest {
 protected:
  ShippedChestOddsTest() {
    StartFramework();
    RunFrames();
  }
};

TEST_F(ShippedChestOddsTest, EveryChestsOddsReadAndAddUp) {
  for (const int chest : {1, 2, 3}) {
    const std::vector<ChestOddsTier> tiers = ChestProbabilityPop::TiersOf(chest);
    float total = 0;
    for (const ChestOddsTier& tier : tiers) {
      // std::stof reads the leading number and stops at the percent sign.
      total += std::stof(tier.chance);
      EXPECT_THAT(tier.items, Not(IsEmpty())) << chest;
    }
    // Each chance is rounded to two decimals and can be off by up to 0.005, so the sum need not be
    // exactly 100. The tolerance covers ten tiers at that worst case.
    EXPECT_NEAR(total, 100, 0.05) << chest;
  }
  UIManager::Instance().OpenUI(UIDataInfo::ChestProbabilityPop, {3});
  RunSeconds(0.6f);
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::ChestProbabilityPop));
  TakeScreenshot().SavePng("chests-odds-top.png");
}

}  // namespace
}  // namespace velmarsk
