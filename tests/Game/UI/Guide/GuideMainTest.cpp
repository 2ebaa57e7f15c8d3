/*
 * Runs the guide window against a handful of targets spawned on the main UI layer and drives it
 * with simulated pointer input. The step ids handed to the window select rows of a table built by
 * the fixture, and those rows hold the paths of the targets. Tests tap at points computed from
 * world bounds, then compare the recorded clicks and the place of the highlight rectangle with
 * what the current step should give. Frames have to run between an action and its check, because
 * the guide waits for targets to appear, scroll or settle.
 */
#include "Engine/Input/Input.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Toggle.h"
#include "Game/Common/UIManager.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Guide/EventPass.h"
#include "Game/UI/Guide/GuideMainBase.h"
#include "Game/UI/UnLock/UnLockManager.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

// These are row ids of the step table below. kNowhere has a row whose path leads to no object,
// while kNoRow has no row at all, and the guide must cope with both.
constexpr int kGo = 1;
constexpr int kSwitch = 2;
constexpr int kLate = 3;
constexpr int kDeep = 4;
constexpr int kNowhere = 5;
constexpr int kNoRow = 99;

class GuideMainTest : public GameTest {
 protected:
  GuideMainTest() {
    AddTable("tbguidestep",
             "Id\tBtnPath\n"
             "1\tScreen/MainUILayer/Targets/Go\n"
             "2\tScreen/MainUILayer/Targets/Switch\n"
             "3\tScreen/MainUILayer/Targets/Late\n"
             "4\tScreen/MainUILayer/Targets/List/Content/Deep\n"
             "5\tScreen/MainUILayer/Targets/Nothing");
    StartFramework();
    std::string rows;
    // Twelve rows of 90 units come to at least 1080 in a viewport 300 high, so Deep, placed after
    // them, starts far below the visible part.
    for (int row = 0; row < 12; ++row) {
      rows += fmt::format(R"(<SlateButton name="Row{}" size="0 90"/>)", row);
    }
    const Ref<GameObject> targets = Spawn(fmt::format(R"(
      <Object anchor="fill">
        <BlankButton name="Go" pos="-600 300" size="240 120"/>
        <Tab name="Switch" pos="-200 300" isOn="true"/>
        <BlankButton name="Late" pos="700 -300" active="false"/>
        <Viewport name="List" anchor="center" pos="300 100" size="400 300">
          <ScrollView/>
          <ListContent name="Content">{}<BlueButton name="Deep" size="0 90"/></ListContent>
        </Viewport>
      </Object>)",
                                                      rows),
                                          UIManager::Instance().MainUILayer);
    // The table's paths and Target() both go through this name, so the spawned root must carry it
    // before a guide opens.
    targets->SetName("Targets");
    // Switch is left out because it is a toggle; its test reads IsOn() instead.
    for (const char* name : {"Go", "Late", "List/Content/Deep"}) {
      targets->Find(name)->GetComponent<Button>()->onClick += {this, [this, name] { clicks.push_back(name); }};
    }
    RunFrames();
  }

  static Ref<GameObject> Target(std::string_view name) {
    return UIManager::Instance().MainUILayer->Find(fmt::format("Targets/{}", name));
  }
  static Ref<GuideMainBase> Guide() { return Scene::Instance().FindComponent<GuideMainBase>(); }
  // Counts as open while either the manager lists the window or its view is still in the scene, so
  // a false result proves that both are gone.
  static bool GuideIsOpen() { return UIManager::Instance().IsOpen(UIDataInfo::GuideMain) || Guide(); }

  void OpenGuide(GuideSteps steps) {
    UIManager::Instance().OpenUI(UIDataInfo::GuideMain, {std::move(steps)});
    RunFrames(3);
  }

  // Press and release fall in separate RunFrames calls, so a tap also moves the guide's frame
  // counts forward.
  void TapAt(Vec2 point) {
    Input::SendPointerMove(point);
    Input::SendPointerButton(true);
    RunFrames();
    Input::SendPointerButton(false);
    RunFrames();
  }
  static Vec2 MiddleOf(Ref<GameObject> object) { return object->GetRect().WorldBounds().Center(); }
  /// Whether the rectangle shows, just over the object.
  static bool PointsAt(Ref<GameObject> object) {
    const Ref<GameObject> rect = Guide()->ClickRect;
    // The rectangle is expected 2% larger than its target: for Go, 240 by 120 becomes 244.8 by
    // 122.4, give or take half a unit.
    return rect->IsActiveInHierarchy() && glm::distance(MiddleOf(rect), MiddleOf(object)) < 0.5f &&
           glm::distance(rect->GetRect().Size(), object->GetRect().WorldBounds().Size() * 1.02f) < 0.5f;
  }

  // Names in click order, written as in the fixture's list, so a nested target appears with its
  // path.
  std::vector<std::string> clicks;
};

TEST_F(GuideMainTest, OnlyATapInsideTheRectangleWorksTheTargetAndTheLastStepCloses) {
  OpenGuide({kGo, kSwitch});
  ASSERT_TRUE(PointsAt(Target("Go")));

  // Go is 120 high, so its rectangle ends about 61 from the middle and a tap 70 away just misses.
  // The tap at 100 sideways is inside, as half the width is 120.
  TapAt({100, 100});
  TapAt(MiddleOf(Target("Go")) + Vec2(0, 70));
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_TRUE(PointsAt(Target("Go")));

  TapAt(MiddleOf(Target("Go")) + Vec2(100, 0));
  EXPECT_THAT(clicks, ElementsAre("Go"));
  RunFrames(2);
  ASSERT_TRUE(PointsAt(Target("Switch")));

  // A toggle is switched on, never flipped: this one was on already.
  TapAt(MiddleOf(Target("Switch")));
  EXPECT_TRUE(Target("Switch")->GetComponent<Toggle>()->IsOn());
  RunFrames(2);
  EXPECT_FALSE(GuideIsOpen());
  EXPECT_THAT(clicks, ElementsAre("Go"));
}

TEST_F(GuideMainTest, ALaterStepWaitsHiddenForItsTargetAndFollowsItUntilItStandsStill) {
  OpenGuide({kGo, kLate});
  const Vec2 go = MiddleOf(Target("Go"));
  TapAt(go);
  RunFrames(10);
  EXPECT_FALSE(Guide()->ClickRect->IsActiveInHierarchy());
  EXPECT_FALSE(Guide()->PointerRect->IsActiveInHierarchy());
  // Where the last rectangle was, a tap now neither works the old target nor skips the step.
  TapAt(go);
  EXPECT_THAT(clicks, ElementsAre("Go"));

  Target("Late")->SetActive(true);
  // The slide lasts half a second, so five frames later the target is active but still moving, and
  // 0.6 seconds more bring it to rest.
  Tween::Move(Target("Late"), {1500, 300}, 0.5f);
  RunFrames(5);
  EXPECT_FALSE(Guide()->ClickRect->IsActiveInHierarchy()) << "shown while the target still slides";
  RunSeconds(0.6f);
  ASSERT_TRUE(PointsAt(Target("Late")));
  TapAt(MiddleOf(Target("Late")));
  EXPECT_THAT(clicks, ElementsAre("Go", "Late"));
  RunFrames(2);
  EXPECT_FALSE(GuideIsOpen());
}

TEST_F(GuideMainTest, ATargetThatNeverRestsIsShownAfterAWhileRatherThanLockingTheScreen) {
  Target("Late")->SetActive(true);
  // Swings 40 units to and fro without end, so waiting for a standstill alone would never show the
  // rectangle.
  Tween::Move(Target("Late"), MiddleOf(Target("Late")) + Vec2(40, 0), 0.1f)
      .SetLoops(Tween::kEndless, Tween::Loop::YoYo);
  OpenGuide({kGo, kLate});
  TapAt(MiddleOf(Target("Go")));
  RunFrames(80);
  ASSERT_TRUE(Guide()->ClickRect->IsActiveInHierarchy());
  // The tap goes to the rectangle's own middle because the target keeps moving; it must still work
  // Late.
  TapAt(MiddleOf(Guide()->ClickRect));
  EXPECT_THAT(clicks, ElementsAre("Go", "Late"));
}

TEST_F(GuideMainTest, ATargetDownAScrollListIsBroughtIntoViewFirst) {
  // Checks the starting point: were Deep already in view, the test would prove nothing about
  // scrolling.
  EXPECT_FALSE(UITools::IsUIVisible(Target("List/Content/Deep")) &&
               Target("List")->GetRect().WorldBounds().Contains(MiddleOf(Target("List/Content/Deep"))));
  OpenGuide({kGo, kDeep});
  TapAt(MiddleOf(Target("Go")));
  RunSeconds(1);
  const Rect list = Target("List")->GetRect().WorldBounds();
  EXPECT_TRUE(list.Contains(MiddleOf(Target("List/Content/Deep"))));
  ASSERT_TRUE(PointsAt(Target("List/Content/Deep")));
  TapAt(MiddleOf(Target("List/Content/Deep")));
  EXPECT_THAT(clicks, ElementsAre("Go", "List/Content/Deep"));
}

TEST_F(GuideMainTest, ATargetThatIsNotThereClosesTheGuideAndLeavesNoOverlay) {
  OpenGuide({kNowhere, kGo});
  EXPECT_FALSE(GuideIsOpen()) << "a first step that is missing";

  // A later one gets 61 frames to turn up.
  OpenGuide({kGo, kLate, kSwitch});
  TapAt(MiddleOf(Target("Go")));
  // The wait for Late is still running after these frames and runs out within the next four. The
  // guide then closes as a whole and does not go on to kSwitch.
  RunFrames(56);
  EXPECT_TRUE(GuideIsOpen());
  RunFrames(4);
  EXPECT_FALSE(GuideIsOpen());
  TapAt(MiddleOf(Target("Go")));
  EXPECT_THAT(clicks, ElementsAre("Go", "Go")) << "the screen takes taps again";

  OpenGuide({kGo, kNoRow});
  // An id without a row ends the guide within the frames of this tap, with an error naming the id,
  // and not after the long wait.
  TapAt(MiddleOf(Target("Go")));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("99")));
  EXPECT_FALSE(GuideIsOpen());
}

TEST_F(GuideMainTest, EventPassHandsATapToWhatLiesBeneathOnce) {
  const Ref<GameObject> cover =
      Spawn(R"(<Image anchor="fill" color="ink 0.3"><EventPass/></Image>)", UIManager::Instance().TopLayer);
  TapAt(MiddleOf(Target("Go")));
  EXPECT_THAT(clicks, ElementsAre("Go"));

  const Ref<EventPass> pass = cover->GetComponent<EventPass>();
  // Setting the flag by hand imitates a pass in progress. The cover must then swallow the tap and
  // leave the flag set, since it did not set it itself.
  pass->hasPassedEvent = true;
  TapAt(MiddleOf(Target("Go")));
  EXPECT_THAT(clicks, ElementsAre("Go")) << "an event that is already being passed goes no further";
  EXPECT_TRUE(pass->hasPassedEvent);
}

}  // namespace
}  // namespace velmarsk
