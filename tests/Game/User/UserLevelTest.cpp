/*
 * Checks that a gain is stored and its energy paid at once, while the visible level and bar catch
 * up over time and stop at each level-up window until it is closed. From level 3 to 6 the bar
 * holds 100, 120, 140 and 160, and each level brings 5 energy.
 */
#include "Game/Common/BaseUI.h"
#include "Game/Common/UIManager.h"
#include "Support/PlayerTest.h"

namespace velmarsk {
namespace {

class UserLevelTest : public PlayerTest {
 protected:
  UserLevelTest() {
    Seed("LEVEL", 3);
    Start();
  }

  // Adds to the level and bar as currently shown, which may lag behind the stored ones.
  static void Gain(int exp) { User().SetLevelAndExp(User().Level, User().Exp + exp); }

  /// Closes each level-up window as it comes, and gives the levels that they showed.
  std::vector<int> ClickThrough() {
    std::vector<int> levels;
    RunSeconds(1);
    // Only level-up windows may be open here: another BaseUI would be found again and again, and
    // the loop would not end.
    while (const Ref<BaseUI> window = Scene::Instance().FindComponent<BaseUI>()) {
      levels.push_back(window->Para.Get<int>(0));
      UIManager::Instance().CloseUI(UIDataInfo::PlayerLevelUpPop);
      RunSeconds(1);
    }
    return levels;
  }

  static std::array<int, 4> LevelExpMaxAndEnergy() {
    return {User().Level, User().Exp, User().MaxExp, User().Energy()};
  }
};

TEST_F(UserLevelTest, StoresTheOutcomeAtOnceAndShowsAWindowForEachLevel) {
  std::vector<int> heard;
  User().OnLevelChange = {this, [&](int level) { heard.push_back(level); }};
  // 250 less 100 for level 3 and 120 for level 4 leaves 30 at level 5.
  Gain(250);
  EXPECT_THAT(Stored("LEVEL"), Holds(5));
  EXPECT_THAT(Stored("EXP"), Holds(30));
  EXPECT_THAT(LevelExpMaxAndEnergy(), ElementsAre(3, 0, 100, 30));

  RunSeconds(3);
  EXPECT_THAT(LevelExpMaxAndEnergy(), ElementsAre(4, 0, 120, 30));
  EXPECT_THAT(ClickThrough(), ElementsAre(4, 5));
  EXPECT_THAT(heard, ElementsAre(4, 5));
  EXPECT_THAT(LevelExpMaxAndEnergy(), ElementsAre(5, 30, 140, 30));

  // A lower level is not taken over, but the new bar value is, and no window opens.
  User().SetLevelAndExp(1, 7);
  EXPECT_THAT(ClickThrough(), IsEmpty());
  EXPECT_THAT(LevelExpMaxAndEnergy(), ElementsAre(5, 7, 140, 30));
}

// 40 + 70 + 5 + 110 = 225, which is 100 + 120 + 5.
TEST_F(UserLevelTest, GainsAddUpWhileTheBarRunsOrAWindowIsOpen) {
  Gain(40);
  RunSeconds(0.1f);
  Gain(70);
  RunSeconds(0.1f);
  Gain(5);
  RunSeconds(1);
  Gain(110);
  EXPECT_THAT(ClickThrough(), ElementsAre(4, 5));
  EXPECT_THAT(LevelExpMaxAndEnergy(), ElementsAre(5, 5, 140, 30));
}

TEST_F(UserLevelTest, ATotalThatTheServerRepeatsCountsOnce) {
  User().SetServerLevelAndExp(4, 30);
  RunSeconds(1);
  User().SetServerLevelAndExp(4, 30);
  EXPECT_THAT(ClickThrough(), ElementsAre(4));
  EXPECT_THAT(LevelExpMaxAndEnergy(), ElementsAre(4, 30, 120, 25));
}

// With windows off, levelling must not wait for one to be closed. At level 6 the bar stays full at
// 160, and neither a further gain nor a server level of 99 moves it.
TEST_F(UserLevelTest, StopsAtTheLastLevelAlsoWhenWindowsAreOff) {
  UIManager::Instance().DisAble = true;
  Gain(1'000'000);
  RunSeconds(3);
  Gain(10);
  User().SetServerLevelAndExp(99, 1'000'000);
  RunSeconds(1);
  EXPECT_THAT(LevelExpMaxAndEnergy(), ElementsAre(6, 160, 160, 35));
}

}  // namespace
}  // namespace velmarsk
