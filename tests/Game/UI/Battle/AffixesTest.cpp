/*
 * Checks that two windows, one opened from the daily challenge and one in battle, list a level's
 * affixes for the chosen difficulty. The test fills the table, opens each window through its
 * ShowAffixesInfos and compares the row titles, so no title text is fixed here. The battle window
 * also takes a callback, which must run once, when its Start button is pressed.
 */
#include "Engine/Input/Input.h"
#include "Engine/Render/Screenshot.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/Battle/BattleAffixesBase.h"
#include "Game/UI/Battle/BattleChestAffixesPop.h"
#include "Game/UI/Battle/RewardItem.h"
#include "Game/UI/Challenge/DailyChallenge.h"
#include "Support/GameTest.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

/// Daily level 7 has one, two and three affixes by difficulty.
class AffixesTest : public GameTest {
 protected:
  AffixesTest() {
    AddTable("tbplaychallengedaily", "Id\tAffixesLevel1\tAffixesLevel2\tAffixesLevel3\n7\t1\t1|2\t3|1|2");
    StartFramework();
  }

  /// The titles of the rows that show, in the order of the window's children.
  template <class Window>
  static std::vector<std::string> Rows() {
    std::vector<std::string> titles;
    // The window must be open, as the component found is used without a check.
    for (const Ref<RewardItem> row :
         Scene::Instance().FindComponent<Window>()->Object().template GetComponentsInChildren<RewardItem>()) {
      titles.push_back(Screen::TextOf(*row->Object().Find("Title")));
    }
    return titles;
  }
};

TEST_F(AffixesTest, BothWindowsListTheAffixesOfTheDifficultyInOrderAndTheBattleOneResumesOnClosing) {
  DailyChallenge::ShowAffixesInfos(7, 2, nullptr);
  RunSeconds(0.5f);
  const std::vector<std::string> two = Rows<BattleAffixesBase>();
  ASSERT_EQ(two.size(), 2u);
  TakeScreenshot().SavePng("affixes.png");
  UIManager::Instance().CloseAllUI();
  RunSeconds(0.5f);

  // Difficulty 2 is 1|2 and difficulty 3 is 3|1|2, so the longer list repeats the shorter one from
  // its second row on.
  int resumed = 0;
  BattleChestAffixesPop::ShowAffixesInfos(7, 3, {this, [&] { ++resumed; }});
  RunSeconds(0.5f);
  const std::vector<std::string> three = Rows<BattleChestAffixesPopBase>();
  ASSERT_EQ(three.size(), 3u);
  EXPECT_EQ(three[1], two[0]) << "the second affix of the third difficulty is the first of the second";
  EXPECT_EQ(three[2], two[1]);
  TakeScreenshot().SavePng("affixes-battle.png");
  EXPECT_EQ(resumed, 0);
  const Vec2 start = Screen::PointToPress("BattleChestAffixesPop/Panel/Start");
  Input::SendPointerMove(start);
  Input::SendPointerButton(true);
  Input::SendPointerButton(false);
  RunSeconds(0.5f);
  EXPECT_EQ(resumed, 1);
}

}  // namespace
}  // namespace velmarsk
