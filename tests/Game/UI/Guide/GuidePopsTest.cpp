/*
 * Opens the feature, level-up and chapter pops through the window manager, lets simulated time run
 * and reads texts, icons and positions back from the scene. The subject of a pop travels as window
 * arguments: a function, a level with a close action, or a chapter. Much of the checking concerns
 * closing, where a request may be held back by an animation, start a flight or take effect within
 * a frame, so the length of the waits between calls matters. The last test opens no window and
 * asks the level reward lookup directly, on a table of its own.
 */
#include "Core/Load/LoadManager.h"
#include "Core/Storage/LocalStorage.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/Screenshot.h"
#include "Engine/UI/Image.h"
#include "Game/Common/FlyEffectManager.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/ResPath.h"
#include "Game/UI/Guide/ChapterOpenPopBase.h"
#include "Game/UI/Guide/PlayerLevelUpPop.h"
#include "Game/UI/Guide/SystemOpenPop.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/UnLock/UnLockManager.h"
#include "Game/User/UserManager.h"
#include "Game/User/UserModels.h"
#include "Support/GameTest.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

using enum FunctionType;

/// The pops over the real lobby, on the shipped tables.
class GuidePopsTest : public GameTest {
 protected:
  // The lobby is put under MainUILayer because the feature pop looks there for the button its icon
  // flies to.
  GuidePopsTest() {
    StartFramework();
    UserModels::Load();
    LoadManager::UILoad(ResPath::MAINUI)->SetParent(Windows().MainUILayer);
    RunSeconds(0.5f);
  }

  static UIManager& Windows() { return UIManager::Instance(); }
  static std::string TextAt(std::string_view path) { return Screen::TextOf(*Screen::Single(path)); }
  static Vec2 MiddleOf(Ref<GameObject> object) { return object->GetRect().WorldBounds().Center(); }
  template <class View>
  static Ref<View> Window() {
    return Scene::Instance().FindComponent<View>();
  }
  // Each child of the fly layer counts as one icon in flight.
  static int Flights() { return Windows().FlyLayer->ChildCount(); }

  template <class View>
  Ref<View> Open(const UIDataInfo& window, Arguments para) {
    Windows().OpenUI(window, std::move(para));
    RunFrames(3);
    return Window<View>();
  }
};

TEST_F(GuidePopsTest, TheFeaturePopPlaysOutAndThenFliesItsIconToTheButton) {
  const Ref<SystemOpenPopBase> pop = Open<SystemOpenPopBase>(UIDataInfo::SystemOpenPop, {STORE});
  const Ref<SystemOpenPop> logic = pop->UILogic<SystemOpenPop>();
  const Ref<GameObject> tab = Windows().MainUILayer->Find("MainUI/MenuToggleGroup/Toggle1");
  EXPECT_EQ(pop->FinalPos, tab);
  // A close request during the opening animation neither closes the window nor starts the flight:
  // StarIcon is still showing once the animation has ended.
  pop->Close();
  RunSeconds(0.3f);
  EXPECT_TRUE(logic->IsPlaying()) << "the title is still to come";
  pop->Close();
  RunSeconds(1);
  EXPECT_FALSE(logic->IsPlaying());
  EXPECT_TRUE(pop->StarIcon->IsActiveInHierarchy());
  EXPECT_EQ(TextAt("SystemOpenPop/Title/DescText"), "Store");
  TakeScreenshot().SavePng("system-open-pop.png");

  // The flight moves the icon's parent, so that object is kept for comparing positions.
  const Ref<GameObject> holder = pop->Icon->Object().Parent();
  pop->Close();
  EXPECT_FALSE(pop->StarIcon->IsActiveInHierarchy());
  RunSeconds(0.2f);
  pop->Close();
  // A flight started again by the second request would still be on its way.
  RunSeconds(pop->MoveDuration - 0.15f);
  // The time since the first request is now 0.2 + MoveDuration - 0.15, which is 0.05 past the end
  // of one flight. A flight restarted at 0.2 would still have 0.15 to go.
  EXPECT_THAT(Vec2(holder->Position()), IsAt(MiddleOf(tab).x, MiddleOf(tab).y)) << "one flight, not two";
  RunSeconds(pop->FadeDuration);
  EXPECT_EQ(pop->Icon->Alpha(), 0);
  EXPECT_TRUE(pop->TargetAnimator->IsEnabled());
  EXPECT_THAT(Vec2(pop->TargetAnimator->Object().Position()), IsAt(MiddleOf(tab).x, MiddleOf(tab).y));
  // After the flight the icon fades out and an animation plays at the button; the window goes only
  // when that clip has run its length.
  RunSeconds(pop->TargetAnimator->ClipLength() + 0.1f);
  EXPECT_FALSE(Windows().IsOpen(UIDataInfo::SystemOpenPop));
}

TEST_F(GuidePopsTest, AFeaturePopWithNoButtonToFlyToClosesAtOnce) {
  // The function is passed as a plain int here and as the enum in the test above; the pop accepts
  // both.
  const Ref<SystemOpenPopBase> pop =
      Open<SystemOpenPopBase>(UIDataInfo::SystemOpenPop, {static_cast<int>(SEVEN_DAY_CHALLENGE)});
  EXPECT_FALSE(pop->FinalPos) << "the seven-day button is hidden while the server runs no challenge";
  // Long enough for the opening animation to end, as a close request during it would be held back.
  RunSeconds(1.5f);
  EXPECT_EQ(TextAt("SystemOpenPop/Title/DescText"), "Seven-Day Challenge");
  pop->Close();
  RunFrames();
  EXPECT_FALSE(Windows().IsOpen(UIDataInfo::SystemOpenPop));
}

TEST_F(GuidePopsTest, TheLevelUpPopShowsTheLevelsRewardsAndSendsThemOffBeforeTheCloseAction) {
  std::vector<std::string> seen;
  // Records the state at the moment the action runs, which shows the order of events inside
  // Close().
  const Action onClose = {
      this, [&] {
        seen.push_back(fmt::format("{} icons, open {}", Flights(), Windows().IsOpen(UIDataInfo::PlayerLevelUpPop)));
      }};
  const Ref<PlayerLevelUpPopBase> pop = Open<PlayerLevelUpPopBase>(UIDataInfo::PlayerLevelUpPop, {7, onClose});
  RunSeconds(1);
  EXPECT_EQ(TextAt("LevelText"), "7");
  EXPECT_EQ(TextAt("_PlayerLevelUpPop/DescText"), "You reached level 7!");
  const std::vector<Ref<ItemPropBase>> cells = pop->Content->GetComponentsInChildren<ItemPropBase>();
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0]->ItemId, 1050001);
  // This count of 5 is also the number of icons that fly off on closing.
  EXPECT_EQ(cells[0]->Count(), 5);
  TakeScreenshot().SavePng("level-up-pop.png");

  pop->Close();
  // The action runs inside Close(), when the icons are already on their way but the window is
  // still listed as open; it is gone after the next frames.
  EXPECT_THAT(seen, ElementsAre("5 icons, open true"));
  RunFrames();
  EXPECT_FALSE(Windows().IsOpen(UIDataInfo::PlayerLevelUpPop));
  // Catches the icons in mid-air for the picture; two seconds more let them arrive.
  RunSeconds(0.4f);
  TakeScreenshot().SavePng("level-up-flight.png");
  RunSeconds(2);
  EXPECT_EQ(Flights(), 0) << "they reached the energy counter";
}

TEST_F(GuidePopsTest, TheChapterPopNamesAndShowsTheChapter) {
  const Ref<ChapterOpenPopBase> pop = Open<ChapterOpenPopBase>(UIDataInfo::ChapterOpenPop, {2});
  RunSeconds(1);
  EXPECT_EQ(TextAt("ChapterOpenPop/Panel/ChapterName"), "Chapter 2: Rotten Acres");
  EXPECT_EQ(pop->ChapterImage->sprite->Path(), "Image/Mission/Farm");
  EXPECT_FALSE(TextAt("ChapterDesc").empty());
  TakeScreenshot().SavePng("chapter-open-pop.png");
  pop->OnButtonBackClick();
  RunFrames();
  EXPECT_FALSE(Windows().IsOpen(UIDataInfo::ChapterOpenPop));
}

/// Constant 607 of this test's own.
class LevelRewardTest : public GameTest {
 protected:
  LevelRewardTest() {
    AddTable("tbdataconfig", "Id\tValue\n607\t2|501,5|502");
    StartFramework();
  }
};

TEST_F(LevelRewardTest, ALevelTakesTheFirstEntryThatReachesIt) {
  // Each entry is a highest level and its reward, tried in order. Level 3 passes over 2|501
  // because 2 is less than 3, and takes 5|502. Level 6 lies beyond both entries and gets no
  // reward.
  const std::pair<int, std::optional<int>> cases[] = {{1, 501}, {2, 501}, {3, 502}, {5, 502}, {6, std::nullopt}};
  for (const auto& [level, reward] : cases) {
    EXPECT_EQ(PlayerLevelUpPop::RewardOfLevel(level), reward) << level;
  }
}

}  // namespace
}  // namespace velmarsk
