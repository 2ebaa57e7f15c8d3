#include "Engine/Input/Input.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/PointerRouter.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Toggle.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

const Vec2 kCenter{960, 540};

class Feeler : public Component, public PressHandler, public HoverHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { felt += "down "; }
  void OnPointerUp(const PointerEvent&) override { felt += "up "; }
  void OnPointerClick(const PointerEvent&) override { felt += "click "; }
  void OnPointerEnter(const PointerEvent&) override { felt += "enter "; }
  void OnPointerExit(const PointerEvent&) override { felt += "exit "; }
  std::string felt;

  TEMPLATE_FIELDS(Feeler, Component, )
};

class PointerTest : public EngineTest {
 protected:
  PointerTest() { RegisterComponents<Feeler>(); }

  void Show(const std::string& widgets) {
    _canvas = Spawn("<ScreenCanvas>" + widgets + "</ScreenCanvas>");
    RunFrames();
  }

  template <class T>
  Ref<T> The(std::string_view path) {
    return _canvas->Find(path)->GetComponent<T>();
  }

  /// All of it arrives within one frame, as it can from a real mouse.
  void Stroke(Vec2 from, Vec2 to) {
    Input::SendPointerMove(from);
    Input::SendPointerButton(true);
    Input::SendPointerMove(to);
    Input::SendPointerButton(false);
    RunFrames(2);
  }

 private:
  Ref<GameObject> _canvas;
};

TEST_F(PointerTest, EventsRiseFromTheGraphicThatIsHitAndAReleaseElsewhereIsNoClick) {
  Show(R"(<Feeler name="Parent"><Image name="Child"/></Feeler>)");
  const auto feeler = The<Feeler>("Parent");

  Stroke(kCenter, kCenter);
  EXPECT_EQ(std::exchange(feeler->felt, ""), "enter down up click ");
  EXPECT_EQ(PointerRouter::Instance().Selected(), Ref<GameObject>(feeler->Object()));

  Stroke(kCenter, {0, 0});
  EXPECT_EQ(feeler->felt, "down exit up ");
}

TEST_F(PointerTest, OnlyWhatIsReallyUnderThePointerIsHitFrontmostFirst) {
  Show(R"(
    <Image name="Back"/>
    <HitArea name="Front" pos="60 60" size="200 10" rotation="45"/>
    <Image name="Decoration" hitTarget="false"/>
    <Image name="Flat" scale="0 1"/>
    <FadeGroup name="Ghost" blocksPointer="false"><Image name="Inside"/></FadeGroup>
    <ClipRect name="Away" pos="200 0"><Image name="Clipped" size="900"/></ClipRect>)");

  std::string names;
  for (const Ref<GameObject> hit : PointerRouter::HitAll(kCenter)) {
    names += hit->Name() + ' ';
  }
  EXPECT_EQ(names, "Front Back ");
}

TEST_F(PointerTest, ALockedButtonSwallowsTheTapADisabledOnePassesItOnAndCodeCanAlwaysClick) {
  Show(R"(<Feeler name="Parent"><Image name="Go"><Button interactable="false"/></Image></Feeler>)");
  const auto button = The<Button>("Parent/Go");
  int clicks = 0;
  button->onClick += {this, [&] { ++clicks; }};

  Stroke(kCenter, kCenter);
  EXPECT_EQ(The<Feeler>("Parent")->felt, "enter ");

  button->interactable = true;
  button->SetEnabled(false);
  Stroke(kCenter, kCenter);
  EXPECT_EQ(The<Feeler>("Parent")->felt, "enter down up click ");
  EXPECT_EQ(clicks, 0);

  button->Click();
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AHeldButtonIsPressedAsTheFingerComesDownAndReleasedAsItLiftsAnywhereOrIsSwitchedOff) {
  Show(R"(<Image name="Gas"><Button/></Image>)");
  const auto button = The<Button>("Gas");
  std::string heard;
  button->onPress += {this, [&] { heard += "press "; }};
  button->onRelease += {this, [&] { heard += "release "; }};

  Input::SendPointerMove(kCenter);
  Input::SendPointerButton(true);
  RunFrames(2);
  EXPECT_EQ(heard, "press ");
  EXPECT_TRUE(button->IsHeld());
  // Slid off the button, the finger still holds it until it lifts.
  Input::SendPointerMove({10, 10});
  RunFrames(2);
  EXPECT_EQ(heard, "press ");
  Input::SendPointerButton(false);
  RunFrames(2);
  EXPECT_EQ(heard, "press release ");

  Input::SendPointerMove(kCenter);
  Input::SendPointerButton(true);
  RunFrames(2);
  button->SetEnabled(false);
  EXPECT_EQ(heard, "press release press release ");
  Input::SendPointerButton(false);
  RunFrames(2);
  EXPECT_EQ(heard, "press release press release ");
}

TEST_F(PointerTest, AWindowMayCloseItselfFromItsOwnClickEvenIfAnotherListenerThrows) {
  Show(R"(<Image name="Window"><Button/><Feeler/></Image>)");
  const auto button = The<Button>("Window");
  button->onClick += [] { throw Error("no such row"); };
  button->onClick += {button, [button] { button->Object().Destroy(); }};
  button->onClick += {button, [] { ADD_FAILURE() << "its owner is gone"; }};

  Stroke(kCenter, kCenter);
  Stroke(kCenter, {0, 0});

  EXPECT_FALSE(button);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no such row")));
}

TEST_F(PointerTest, AGroupKeepsExactlyOneToggleOnAndSettingFromCodeRaisesTheHandlers) {
  Show(R"(<ToggleGroup name="Tabs"><Toggle name="A" isOn="true"/><Toggle name="B"/></ToggleGroup>)");
  std::string changes;
  for (const std::string name : {"A", "B"}) {
    The<Toggle>("Tabs/" + name)->onChanged += {this, [&, name](bool on) { changes += name + (on ? "+" : "-"); }};
  }

  The<Toggle>("Tabs/B")->SetOn(true);
  The<Toggle>("Tabs/B")->SetOn(true);
  The<Toggle>("Tabs/B")->Click();
  EXPECT_EQ(changes, "A-B+");

  The<ToggleGroup>("Tabs")->allowNone = true;
  The<Toggle>("Tabs/B")->Click();
  EXPECT_EQ(changes, "A-B+B-");
}

TEST_F(PointerTest, AScrollViewTakesTheDragFromItsItemsCoastsAndSpringsBack) {
  Show(R"(
    <ScrollView name="List" size="400">
      <Image name="Content" anchor="fill-top" size="0 2400"><Feeler/></Image>
    </ScrollView>)");
  const auto list = The<ScrollView>("List");
  EXPECT_THAT(list->NormalizedPosition(), IsAt(0, 1));

  Stroke(kCenter, kCenter - Vec2(0, 150));
  EXPECT_EQ(The<Feeler>("List/Content")->felt, "enter down up ");
  EXPECT_GT(list->NormalizedPosition().y, 1);
  RunSeconds(1);
  EXPECT_THAT(list->NormalizedPosition(), IsAt(0, 1));

  Input::SendPointerMove(kCenter);
  Input::SendPointerButton(true);
  for (int step = 0; step <= 10; ++step) {
    Input::SendPointerMove(kCenter + Vec2(step * 5, step * 20));
    RunFrames();
  }
  EXPECT_THAT(list->NormalizedPosition(), IsAt(0, 0.9f));
  Input::SendPointerButton(false);
  RunSeconds(3);
  EXPECT_LT(list->NormalizedPosition().y, 0.8f);
  EXPECT_EQ(list->Content()->LocalPosition().x, 0);
}

}  // namespace
}  // namespace velmarsk
