/*
 * Checks the display helpers against small tables and layouts: shortened amounts, buff and
 * equipment texts, scrolling to a target and greying images. Expected texts include the rounding,
 * which differs between helpers and ranges.
 */
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollView.h"
#include "Game/Tools/UITools.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

using UIToolsTest = GameTest;

TEST_F(UIToolsTest, LargeAmountsAreShortened) {
  // Exact multiples have no decimal. Others are rounded to one, with halves going to the even
  // digit: 12,250 gives 12.2K and 12,350 gives 12.4K. From 100 units up the decimals are cut off,
  // so 999,999 is 999K.
  const std::pair<int64_t, std::string> cases[] = {
      {-5, "-5"},        {9999, "9999"},      {10'000, "10K"},        {10'001, "10.0K"},
      {12'250, "12.2K"}, {12'350, "12.4K"},   {99'999, "100.0K"},     {999'999, "999K"},
      {1'000'000, "1M"}, {1'234'567, "1.2M"}, {99'999'999, "100.0M"}, {100'000'001, "100M"},
  };
  for (const auto& [amount, text] : cases) {
    EXPECT_EQ(UITools::GetResItemNumShow(amount), text);
  }
}

TEST_F(UIToolsTest, BuffValuesAndEquipmentNamesComeFromTheirRows) {
  AddTable("tbeffectbuff", "Id\tValueType\n1\t10000\n2\t1\n3\t100");
  AddTable("tbequipmain", "Id\tQual\tItemid\n5\t2\t1005");
  AddTable("tbitem", "Id\tName\n1005\tClaw");
  AddTable("tbcommonquality", "Type\tQuality\tName\tColor\n1\t2\tGood\t00ff00");
  StartFramework();

  // ValueType 10000 means a share of ten thousand, rounded down: 15.5 becomes 15 and -1.5 becomes
  // -2. Type 1 shows the plain value, and type 100 gives an empty text.
  EXPECT_EQ(UITools::GetBuffNum(1, 1550, BuffTable::EffectBuff), "15%");
  EXPECT_EQ(UITools::GetBuffNum(1, -150, BuffTable::EffectBuff), "-2%");
  EXPECT_EQ(UITools::GetBuffNum(2, 1550, BuffTable::EffectBuff), "1550");
  EXPECT_EQ(UITools::GetBuffNum(3, 1550, BuffTable::EffectBuff), "");
  // Equipment 5 leads to quality 2 for name and colour, and to item 1005 for the rest.
  EXPECT_EQ(UITools::GetEquipQualityAndName(5), "<color=#00ff00>Good</color> Claw");
}

TEST_F(UIToolsTest, ScrollingCentresTheTargetAndLeavesAnAxisWithoutTravel) {
  const auto canvas = Spawn(R"(
    <ScreenCanvas>
      <ScrollView name="List" size="400" horizontal="true">
        <Object name="Content" anchor="fill-top" size="0 3000"><Object name="Target" pos="150 -600"/></Object>
      </ScrollView>
    </ScreenCanvas>)");
  const Ref<GameObject> target = canvas->Find("List/Content/Target");
  EXPECT_FALSE(UITools::IsUIVisible(target));

  Routines::Start(target, UITools::ScrollToTargetMakeSureSetSize(target));
  RunSeconds(1);

  // Vertically the target reaches the middle of the screen at 540. Horizontally there is nothing
  // to scroll, so it stays at 960 + 150 = 1110.
  EXPECT_THAT(target->Position(), IsAt(1110, 540));
  EXPECT_TRUE(UITools::IsUIVisible(canvas));
}

TEST_F(UIToolsTest, GreyReachesTheImagesBelowAnObjectButNotItsOwn) {
  // The icon sits below an inactive object, which the search for images must not skip.
  const auto top = Spawn(R"(<Image><Object name="Off" active="false"><Image name="Icon"/></Object></Image>)");
  const auto icon = top->Find("Off/Icon")->GetComponent<Image>();
  UITools::SetGrey(top);
  EXPECT_TRUE(icon->material->grey);
  EXPECT_EQ(top->GetComponent<Image>()->material, nullptr);
  UITools::ResetGrey(top);
  EXPECT_EQ(icon->material, nullptr);
}

}  // namespace
}  // namespace velmarsk
