/*
 * Shows the talent tab on a table built here and works it by pointer, from the scrolling list
 * through the tips panel to an unlock. The save is seeded first, then Start loads it and Open
 * builds the page. A tap on a node opens the tips, their button unlocks through the controller,
 * and the rows in view are redrawn. The list is read back as the names of the parts that show, so
 * a test can compare whole rows. The last test covers the red point on the main tab, which works
 * without the page.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Storage/LocalStorage.h"
#include "Core/Text/TextPlus.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Image.h"
#include "Game/Common/UIManager.h"
#include "Game/Tools/GameToolWidgets.h"
#include "Game/UI/Talent/ItemTalentBase.h"
#include "Game/UI/Talent/MainUITalentRedPointBase.h"
#include "Game/UI/Talent/TalentController.h"
#include "Game/UI/Talent/TalentMain.h"
#include "Game/UI/Talent/TalentScrollView.h"
#include "Game/UI/Talent/TalentTipsBase.h"
#include "Game/UI/UnLock/FunctionType.h"
#include "Support/PlayerTest.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

using ::testing::Contains;
using ::testing::Not;

constexpr int kRows = 15;

/// The talent tab on a tree of fifteen main rows, with extra talents on rows 3 to 6. A level marker stands on rows 1,
/// 4, 7 and 10, and each opens the next level. Main row r costs 10 r gold, an extra talent 5 diamonds.
class TalentPageTest : public PlayerTest {
 protected:
  // Three rows share an unlock level, (row + 2) / 3: rows 1 to 3 need level 1, rows 4 to 6 level
  // 2, rows 7 to 9 level 3. The first row of each group has the marker. A cost of `1|40` is 40
  // gold, and `2|5` is 5 diamonds.
  TalentPageTest() {
    std::string rows = "Id\tType\tRow\tName\tDesc\tDesc2\tIcon\tUnlocklevel\tLevelicon\tCost\tBuff\tPara\n";
    for (int row = 1; row <= kRows; ++row) {
      rows += fmt::format(
          "{}\t1\t{}\ttalent_name_attack\ttalent_desc_attack\ttalent_tips_attack\tTalent_Attack\t{}\t{}\t1|{}"
          "\t100101\t5\n",
          10000 + row, row, (row + 2) / 3, row % 3 == 1 ? 1 : 0, row * 10);
    }
    for (int row = 3; row <= 6; ++row) {
      rows += fmt::format(
          "{}\t2\t{}\ttalent_name_magnet\ttalent_desc_magnet\ttalent_tips_extra\tTalent_Magnet\t1\t0\t2|5"
          "\t100101\t0\n",
          20000 + row, row);
    }
    AddTable("tbplayertalent", rows);
  }

  static TalentController& Talents() { return TalentController::Instance(); }

  /// Starts on a save with the main talents up to `mainRow` and the extra ones up to `extraRow` unlocked.
  void StartWith(int mainRow, int extraRow, int level, int gold) {
    const auto progress = [](int type, int row) { return fmt::format(R"({{"type":{},"row":{}}})", type, row); };
    // A row of 0 leaves the key out of the save, as for a player who has unlocked nothing of that
    // kind. All of the save must be written before Start.
    if (mainRow > 0) {
      Seed("TALENT_TYPE_1", progress(1, mainRow));
    }
    if (extraRow > 0) {
      Seed("TALENT_TYPE_2", progress(2, extraRow));
    }
    Seed("LEVEL", level);
    Seed("GOLD_NUM", std::to_string(gold));
    Start();
  }

  void Open() {
    _page = Instantiate(Assets::Load<Template>("Prefab/UI/Talent/TalentMain"), UIManager::Instance().MainUILayer)
                ->GetComponent<TalentMainBase>();
    _page->Init();
    RunFrames(2);
  }

  /// Puts the item at the bottom of the view.
  void ScrollTo(int item) {
    List().ScrollTo(item);
    RunFrames();
  }

  TalentScrollView& List() const { return *_page->_talentScroll; }
  TalentTipsBase& Tips() const { return *_page->_talentTips; }

  /// The items that have a row object, from the bottom of the list up.
  std::vector<int> Shown() const {
    std::vector<int> items;
    // Items count from 0 and rows from 1, so item 3 is row 4. Only items in or near the view have
    // a row object; for the others ShownItem gives nothing.
    for (int item = 0; item < List().Count(); ++item) {
      if (List().ShownItem(item)) {
        items.push_back(item);
      }
    }
    return items;
  }

  /// What shows of an item's row: each visible part, and the pictures of the icons and the level marker.
  std::vector<std::string> Looks(int item) const {
    // Only the parts that tell something about progress are listed. The walk leaves out inactive
    // branches and goes through the row in scene order, so the result is a fixed sequence that
    // ElementsAre can check.
    static const std::set<std::string, std::less<>> kParts = {"NodeLevel",
                                                              "LevelLine",
                                                              "LeftBgFrame",
                                                              "LeftBgFrameGray",
                                                              "LeftRedNodeUp",
                                                              "NodeTalentRight",
                                                              "RightBgFrame",
                                                              "RightBgFrameGray",
                                                              "RightRedNodeUp",
                                                              "UnlockBgUp",
                                                              "UnlockBgDown",
                                                              "ProgressLeftLockTop",
                                                              "ProgressLeftLockBottom",
                                                              "ProgressLeftUnlockTop",
                                                              "ProgressLeftUnlockBottom",
                                                              "ProgressRightLockTop",
                                                              "ProgressRightLockBottom",
                                                              "ProgressRightUnlockTop",
                                                              "ProgressRightUnlockBottom"};
    std::vector<std::string> looks;
    const Ref<ItemTalentBase> row = List().ShownItem(item);
    row->Object().Walk(Inactive::Skip, [&](GameObject& part) {
      if (kParts.contains(part.Name())) {
        looks.push_back(part.Name());
      }
      return true;
    });
    // An icon is there in both states, so the name of its picture has to tell a lit talent from a
    // gray one.
    for (const Ref<Image> picture : {row->_leftIcon, row->_rightIcon, row->_levelBgIcon}) {
      if (picture->Object().IsActiveInHierarchy()) {
        looks.push_back(fmt::format("{}={}", picture->Object().Name(), picture->sprite->Name()));
      }
    }
    return looks;
  }

  std::vector<std::vector<std::string>> LooksOfAllShown() const {
    std::vector<std::vector<std::string>> looks;
    for (const int item : Shown()) {
      looks.push_back(Looks(item));
    }
    return looks;
  }

  // The row objects are named after their item index; the left node is the main talent and the
  // right one the extra talent.
  std::string NodePath(int item, int kind) const {
    return fmt::format("TalentScroll/Content/{}/{}", item,
                       kind == ItemTalentBase::kLeft ? "LeftNode" : "NodeTalentRight");
  }

  void Tap(Vec2 point) {
    Input::SendPointerMove(point);
    Input::SendPointerButton(true);
    Input::SendPointerButton(false);
    // Half a second lets whatever the tap starts, such as a scroll or a panel, come to its end.
    RunSeconds(0.5f);
  }
  void Tap(std::string_view path) { Tap(Screen::PointToPress(path)); }

  /// The transient tip's text, or empty.
  static std::string Warning() {
    const auto shown = Screen::VisibleAt("TipsText");
    return shown.empty() ? "" : Screen::TextOf(*shown.front());
  }

  Ref<TalentMainBase> _page;
};

struct OpeningCase {
  int mainRow;
  /// The item at the bottom of the view, or kAtTheEnd.
  int lowest;
};

void PrintTo(const OpeningCase& opening, std::ostream* out) {
  *out << "main row " << opening.mainRow;
}

// Stands for the top of the list and cannot be mistaken for an item, since items start at 0.
constexpr int kAtTheEnd = -1;

class TalentListOpeningTest : public TalentPageTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(TalentListOpeningTest, TheListOpensOnTheRowBelowTheNextOne) {
  StartWith(GetParam().mainRow, 0, 1, 0);
  Open();
  // With row 9 unlocked the next is row 10, item 9, and the view starts one below it, at item 8.
  // With nothing unlocked there is no item below the next, so it starts at 0. A finished tree has
  // no next row, and the list stands at its upper end.
  if (GetParam().lowest == kAtTheEnd) {
    EXPECT_EQ(Shown().back(), kRows - 1);
    EXPECT_FLOAT_EQ(List().NormalizedPosition().y, 1);
  } else {
    EXPECT_EQ(Shown().front(), GetParam().lowest);
  }
}

INSTANTIATE_TEST_SUITE_P(Saves, TalentListOpeningTest,
                         ::testing::Values(OpeningCase{0, 0}, OpeningCase{1, 0}, OpeningCase{9, 8},
                                           OpeningCase{kRows, kAtTheEnd}));

TEST_F(TalentPageTest, ARowShowsTheProgressOfBothKindsAndTheLevelReached) {
  // Row 5 is next for both kinds and costs 50 gold or 5 diamonds, exactly what the player holds,
  // so both of its red points are due. Level 2 is enough for rows 4 to 6 but not for row 7.
  StartWith(4, 4, 2, 50);
  User().SetDiamond(5);
  Open();
  // Brings rows 3 to 7 into view, which covers a row below the last unlocked, the last unlocked,
  // the next one, the end of the extra track and a level not yet reached.
  ScrollTo(2);
  ASSERT_THAT(Shown(), ElementsAre(2, 3, 4, 5, 6));

  // Row 3, unlocked on both sides and below the last unlocked: every line lit, the first extra's track starts here.
  EXPECT_THAT(Looks(2), ElementsAre("ProgressLeftLockBottom", "UnlockBgDown", "ProgressLeftUnlockBottom",
                                    "ProgressLeftLockTop", "UnlockBgUp", "ProgressLeftUnlockTop",
                                    "ProgressRightLockTop", "ProgressRightUnlockTop", "LeftBgFrame", "NodeTalentRight",
                                    "RightBgFrame", "LeftIcon=Talent_Attack", "RightIcon=Talent_Magnet"));
  // Row 4, the last unlocked of both kinds, and the first of level 2, which the player has.
  EXPECT_THAT(Looks(3), ElementsAre("NodeLevel", "LevelLine", "ProgressLeftLockBottom", "UnlockBgDown",
                                    "ProgressLeftUnlockBottom", "ProgressLeftLockTop", "ProgressRightLockBottom",
                                    "ProgressRightUnlockBottom", "ProgressRightLockTop", "LeftBgFrame",
                                    "NodeTalentRight", "RightBgFrame", "LeftIcon=Talent_Attack",
                                    "RightIcon=Talent_Magnet", "LevelBgIcon=Talent_Level_BG_Fill"));
  // Row 5, next of both kinds and affordable.
  EXPECT_THAT(Looks(4), ElementsAre("ProgressLeftLockBottom", "ProgressLeftLockTop", "ProgressRightLockBottom",
                                    "ProgressRightLockTop", "LeftBgFrameGray", "LeftRedNodeUp", "NodeTalentRight",
                                    "RightBgFrameGray", "RightRedNodeUp", "LeftIcon=Talent_Attack_Gray",
                                    "RightIcon=Talent_Magnet_Gray"));
  // Row 6 ends the extra track; row 7 needs level 3, which the player has not reached.
  EXPECT_THAT(Looks(5), Not(Contains("ProgressRightLockTop")));
  // The marker picture tells whether the level is reached: plain on row 7, filled on row 4. Row 7
  // has no extra talent, so nothing of the right track may show.
  EXPECT_THAT(Looks(6), AllOf(Contains("LevelBgIcon=Talent_Level_BG"), Not(Contains("LevelLine")),
                              Not(Contains("NodeTalentRight")), Not(Contains("ProgressRightLockBottom"))));
}

TEST_F(TalentPageTest, AnUnlockRedrawsTheRowsAsABindWouldAndClosesThePanel) {
  StartWith(4, 3, 2, 200);
  User().SetDiamond(10);
  Open();
  // Item 4 is row 5, the next main talent. Its price of 50 leaves 150 of the 200 gold.
  Tap(NodePath(4, ItemTalentBase::kLeft));
  ASSERT_TRUE(Tips().Active());
  Tap("UnlockBtn");

  EXPECT_FALSE(Tips().Active());
  EXPECT_EQ(User().GoldCoins(), 150);
  EXPECT_EQ(LocalStorage::GetOr<std::string>("TALENT_TYPE_1", kPerUser, ""), R"({"$id":"1","type":1,"row":5})");
  EXPECT_EQ(List().ShownItem(4)->_leftAnim->speed, 1);
  EXPECT_THAT(Looks(4), Contains("LeftIcon=Talent_Attack"));
  EXPECT_THAT(Looks(5), Contains("LeftRedNodeUp")) << "row 6 costs 60, and 150 gold are left";

  const auto afterUnlock = LooksOfAllShown();
  // Called on the controller and not through the panel, so the list must follow the unlock event
  // by itself.
  Talents().UnlockTalent(TalentController::kExtra);
  EXPECT_EQ(List().ShownItem(3)->_rightAnim->speed, 1);
  const auto afterBoth = LooksOfAllShown();
  // Refill binds the visible rows from scratch. If the redraw after an unlock missed a part, the
  // two results would differ.
  List().Refill();
  EXPECT_EQ(LooksOfAllShown(), afterBoth);
  // Makes sure that the second unlock changed something in view; without that the comparison above
  // would prove little.
  EXPECT_NE(afterUnlock, afterBoth);
}

struct TipsCase {
  // Counts from 0, so item 3 is the node of row 4.
  int item;
  int kind;
  int level;
  bool offersUnlock;
  /// Of a tap on the unlock button; none when it unlocks.
  const char* warning;
};

void PrintTo(const TipsCase& tapped, std::ostream* out) {
  *out << "row " << tapped.item << (tapped.kind == ItemTalentBase::kLeft ? " left" : " right") << " at level "
       << tapped.level;
}

class TalentTipsTest : public TalentPageTest, public ::testing::WithParamInterface<TipsCase> {};

// Rows 1 to 3 are unlocked, and the player has 40 gold, enough for row 4, and 99 diamonds.
TEST_P(TalentTipsTest, TheTipsOfferOnlyTheNextTalentWithinReachAndTakeOnlyGold) {
  const TipsCase& tapped = GetParam();
  StartWith(3, 0, tapped.level, 40);
  User().SetDiamond(99);
  Open();
  // Puts row 3 at the bottom, so that the nodes of all cases are in view and can be tapped.
  ScrollTo(2);
  Tap(NodePath(tapped.item, tapped.kind));
  ASSERT_TRUE(Tips().Active());
  EXPECT_EQ(Tips()._unlockBtn->IsActiveSelf(), tapped.offersUnlock);
  if (tapped.offersUnlock) {
    Tap("UnlockBtn");
    EXPECT_EQ(Warning(), tapped.warning);
    // The row moves from 4 to 5 only if no warning came up. The extra kind stays at row 3 in every
    // case, even with 99 diamonds for a price of 5.
    EXPECT_EQ(Talents().CurType1Row, *tapped.warning ? 4 : 5);
    EXPECT_EQ(Talents().CurType2Row, 3);
  }
}

// The main talent of row 4 is next and needs level 2: it is offered there and not at level 1. Row
// 3 is already unlocked and row 5 is not yet its turn, so neither has a button. The first extra
// talent is on row 3; it has a button, but a tap only brings the warning, and the one on row 4 has
// to wait for it.
INSTANTIATE_TEST_SUITE_P(Nodes, TalentTipsTest,
                         ::testing::Values(TipsCase{3, ItemTalentBase::kLeft, 2, true, ""},
                                           TipsCase{3, ItemTalentBase::kLeft, 1, false, ""},
                                           TipsCase{2, ItemTalentBase::kLeft, 2, false, ""},
                                           TipsCase{4, ItemTalentBase::kLeft, 2, false, ""},
                                           TipsCase{2, ItemTalentBase::kRight, 1, true, "This is not open yet"},
                                           TipsCase{3, ItemTalentBase::kRight, 1, false, ""}));

TEST_F(TalentPageTest, TheTipsTellTheGainAndRefuseWhatThePlayerCannotPay) {
  // Row 4 costs 40, so 39 is one gold short. The button still shows, and the refusal comes with
  // the tap.
  StartWith(3, 0, 2, 39);
  Open();
  Tap(NodePath(3, ItemTalentBase::kLeft));
  EXPECT_EQ(Screen::TextOf(Tips()._textTalentDesc->Object()), "Attack +5");
  Tap("UnlockBtn");
  EXPECT_EQ(Warning(), "Not enough gold");
  EXPECT_EQ(User().GoldCoins(), 39);
  EXPECT_EQ(Talents().CurType1Row, 4);
}

TEST_F(TalentPageTest, ThePanelClosesAtATouchThatBeginsOutsideItsBody) {
  StartWith(0, 0, 1, 0);
  Open();
  Tap(NodePath(0, ItemTalentBase::kLeft));
  // The title lies inside the panel's body, so this touch must leave it open, while the next one,
  // at a bare point of the screen, closes it.
  Tap("TextTalentTitle");
  EXPECT_TRUE(Tips().Active());
  Tap(Vec2(100, 540));
  EXPECT_FALSE(Tips().Active());
}

TEST_F(TalentPageTest, ANodeWhoseTipsWouldNotFitIsScrolledIntoPlaceFirst) {
  StartWith(0, 0, 1, 0);
  Open();
  const int top = Shown().back() - 1;  // The last one may be only partly in view.
  // Sent by hand because Tap would run half a second, and the panel has to be checked while the
  // list is still moving.
  Input::SendPointerMove(Screen::PointToPress(NodePath(top, ItemTalentBase::kLeft)));
  Input::SendPointerButton(true);
  Input::SendPointerButton(false);
  RunSeconds(0.1f);
  EXPECT_FALSE(Tips().Active());

  RunSeconds(TalentMain::kScrollSeconds);
  ASSERT_TRUE(Tips().Active());
  // The scroll leaves the tapped item second from the bottom, with one row below it.
  EXPECT_EQ(Shown().front(), top - 1);
  // The red point's parent is the node itself, and the panel must stand exactly on it. The zero
  // offset from SetUIInScreen then says that the panel fits on the screen without being moved.
  const Vec3 node = List().ShownItem(top)->_leftRedNodeUp->Parent()->Position();
  EXPECT_THAT(Vec2(Tips().Position()), IsAt(node.x, node.y));
  EXPECT_THAT(GameTool::SetUIInScreen(Tips().Object(), false), IsAt(0, 0));
}

TEST_F(TalentPageTest, TheTabPointFollowsTheFeatureGoldLevelAndUnlocks) {
  StartWith(0, 0, 1, 10);
  const Ref<GameObject> tab = Spawn(
      R"(<MainUITalentRedPointBase RedPoint="Point"><Object name="Point" active="false"/></MainUITalentRedPointBase>)");
  const Ref<GameObject> point = tab->Find("Point");
  // The point looks again at whether the talents are open when this event names EVOLVE. The same
  // event for another feature, such as STORE, must leave it alone.
  const auto announce = [] {
    EventCenter::Instance().Emit<FunctionType>(EventId::LOCK_UPDATE_STATE, FunctionType::EVOLVE);
  };
  EXPECT_FALSE(point->IsActiveSelf()) << "the talents open with the first battle won";

  // Writing the win alone changes nothing on the tab; the point appears with the announcement. The
  // 10 gold of the save are just the price of row 1.
  LocalStorage::SetStorage("WinChapter", 1, kPerUser);
  EventCenter::Instance().Emit<FunctionType>(EventId::LOCK_UPDATE_STATE, FunctionType::STORE);
  EXPECT_FALSE(point->IsActiveSelf());
  announce();
  EXPECT_TRUE(point->IsActiveSelf());

  User().SetGoldCoins(9);
  EXPECT_FALSE(point->IsActiveSelf());
  User().SetGoldCoins(60);
  EXPECT_TRUE(point->IsActiveSelf());
  // Rows 1 to 3 cost 10 + 20 + 30, which uses up the 60 gold exactly.
  for (int row = 1; row <= 3; ++row) {
    Talents().UnlockTalent(TalentController::kMain);
  }
  User().SetGoldCoins(100);
  EXPECT_FALSE(point->IsActiveSelf()) << "row 4 opens at level 2";
  // Setting the level does not tell anyone, so OnLevelChange is called as well to make the point
  // check again. Row 4 costs 40, and 100 gold are there.
  User().Level = 2;
  User().OnLevelChange(2);
  EXPECT_TRUE(point->IsActiveSelf());

  User().SetDiamond(5);
  User().SetGoldCoins(0);
  EXPECT_TRUE(point->IsActiveSelf()) << "the first extra talent costs 5 diamonds";
  Talents().UnlockTalent(TalentController::kExtra);
  EXPECT_TRUE(point->IsActiveSelf()) << "unlocking an extra talent takes nothing, so the next one is as affordable";
  // Now both kinds are out of reach: 4 diamonds are one short of the extra talent's 5, and 1 gold
  // is far from the 40 of row 4.
  User().SetDiamond(4);
  User().SetGoldCoins(1);
  EXPECT_FALSE(point->IsActiveSelf());
}

}  // namespace
}  // namespace velmarsk
