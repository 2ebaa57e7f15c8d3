/*
 * Shows one widget at a time in the middle of a screen canvas, works it with simulated pointer or
 * key input or by direct calls, and then compares scales, positions and sizes. The expected
 * numbers follow from the sizes in the markup, so a change to one needs the other worked out
 * again.
 */
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Toggle.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/Widgets/ButtonPlus.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

class WidgetsTest : public GameTest {
 protected:
  WidgetsTest() { StartFramework(); }

  // Returns the canvas's first child, so the markup should have a single root element.
  Ref<GameObject> Show(const std::string& widget) {
    const auto canvas = Spawn("<ScreenCanvas>" + widget + "</ScreenCanvas>");
    RunFrames();
    return canvas->Child(0);
  }

  // The pointer moves before the button changes. Hold(true) followed by Hold(false, drag) is
  // therefore a drag in one step: the move happens while the button is still down.
  void Hold(bool held, Vec2 fromCenter = {}) {
    Input::SendPointerMove(Vec2(960, 540) + fromCenter);
    Input::SendPointerButton(held);
    RunFrames();
  }
};

// The pressed scale of 0.9 is absolute, not a share of the rest scale, which would give 0.72. The
// second click falls within the cooldown of 0.5 seconds: ButtonPlus hears it, Button does not.
TEST_F(WidgetsTest, AButtonShrinksGrowsBackToItsRestScaleAndRestsAfterAClick) {
  const auto object = Show(R"(<GoldButton name="Go" cooldownTime="0.5" LocalScale="0.8 0.8"/>)");
  int clicks = 0;
  int plusClicks = 0;
  object->GetComponent<Button>()->onClick += {this, [&] { ++clicks; }};
  object->GetComponent<ButtonPlus>()->AddListener({this, [&](ButtonPlus&) { ++plusClicks; }});

  Hold(true);
  RunSeconds(0.2f);
  EXPECT_THAT(object->LocalScale(), IsAt(0.9f, 0.9f));
  Hold(false);
  Hold(true);
  Hold(false);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(plusClicks, 2);
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::CommonTips));

  RunSeconds(0.5f);
  EXPECT_THAT(object->LocalScale(), IsAt(0.8f, 0.8f));
  EXPECT_TRUE(object->GetComponent<Button>()->interactable);
}

// The drag of (50, 50) is a tie and goes to the outer view, which moves by 50. The drag of (30,
// 20) is mostly horizontal, so the inner view moves by 30 and the outer one stays at 50.
TEST_F(WidgetsTest, AnInnerScrollViewKeepsOnlyTheDragsOfItsOwnDirection) {
  const auto outer = Show(R"(
    <ScrollView name="Outer" size="400" inertia="false">
      <Object name="Content" size="400 2000">
        <ChildrenScrollRect name="Inner" size="400" horizontal="true" vertical="false" inertia="false">
          <Image name="Content" size="2000 400"/>
        </ChildrenScrollRect>
      </Object>
    </ScrollView>)");
  for (const Vec2& drag : {Vec2(50, 50), Vec2(30, 20)}) {
    Hold(true);
    Hold(false, drag);
  }
  EXPECT_THAT(outer->Find("Content")->LocalPosition(), IsAt(0, 50));
  EXPECT_THAT(outer->Find("Content/Inner/Content")->LocalPosition(), IsAt(30, 0));
}

TEST_F(WidgetsTest, AnExtendedToggleSwapsItsLookAndMakesRoomAtOnce) {
  const auto row = Show(R"(
    <Row name="Tabs" size="400 100" align="left">
      <ToggleGroup/>
      <ToggleExtend name="A" onSize="200 100" onChanged="IsOnState">
        <Object name="CheckMarkObj" active="false"/><Object name="IconObj"/>
      </ToggleExtend>
      <Object name="B"/>
    </Row>)");
  row->GetComponentInChildren<Toggle>()->SetOn(true);
  EXPECT_TRUE(row->Find("A/CheckMarkObj")->IsActiveSelf());
  EXPECT_FALSE(row->Find("A/IconObj")->IsActiveSelf());
  // The row's left edge is at -200 and A, now 200 wide, ends at 0, so B, 100 wide, has its centre
  // at 50. No frame runs after SetOn, so the layout must be up to date already.
  EXPECT_THAT(row->Find("B")->LocalPosition(), IsAt(50, 0));
}

// The larger of the two ratios sets the scale: 1000/200 = 5 and 1000/100 = 10 give 2000 by 1000.
// For the wider parent, 15 and 10 give 3000 by 1500.
TEST_F(WidgetsTest, ABackgroundCoversItsParentAndKeepsItsShape) {
  const auto parent =
      Show(R"(<Object name="Parent" size="1000"><AdaptiveImageBackground name="Art" size="200 100"/></Object>)");
  EXPECT_THAT(parent->Child(0)->GetRect().Size(), IsAt(2000, 1000));

  parent->GetRect().SetSize({3000, 1000});
  Input::SendKey(Key::Q, true);
  RunFrames();
  EXPECT_THAT(parent->Child(0)->GetRect().Size(), IsAt(3000, 1500));
}

}  // namespace
}  // namespace velmarsk
