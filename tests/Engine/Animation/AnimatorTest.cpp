/*
 * Plays a small animation on a spawned object and checks poses, state changes and events at exact
 * times. The fixture registers Swatch, adds the Pop animation, spawns an object with a child named
 * Star and records each event the animator raises. Tests advance in quarter seconds, which binary
 * floats hold exactly, so frames land right on the keys. Show runs first and leads to Idle, while
 * Dim and Pull are entered through parameters.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Render/Tintable.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/FadeGroup.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

// The least that a colour or alpha track can act on: a component with a colour that can be read
// and set.
class Swatch : public Component, public Tintable {
 public:
  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }

  Color color;

  TEMPLATE_FIELDS(Swatch, Component, color)
};

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    // Must come before Spawn, whose template uses the Swatch element.
    RegisterComponents<Swatch>();
    AddContent("Pop.anim", R"(
      <Animation>
        <State name="Show" next="Idle">
          <Track alpha="0: 0, 0.5: 1" scale="0: 0.5, 1: 1"/>
          <Track path="Star" pos="0: 0 -40, 1 in-quad: 0 0" active="0: false, 0.5: true" color="0: #000, 1: #f00"/>
          <Event at="1" name="shown"/>
          <Event at="0" name="begun"/>
        </State>
        <State name="Idle" loop="true">
          <Track path="Star" rotation="0: 0, 0.5: 100"/>
          <Event at="0.25" name="tick"/>
        </State>
        <State name="Dim" when="mood=2" length="2"><Track path="Star" alpha="0: 1, 1: 0"/></State>
        <State name="Pull" when="Pull"><Track pos="0: 0, 1: 8 0"/></State>
      </Animation>)");
    pop = Spawn(R"(
      <Object name="Pop" scale="2">
        <FadeGroup/>
        <Animator animation="Pop"/>
        <Swatch name="Star" anchor="right" pos="10 100"/>
      </Object>)");
    star = pop->Find("Star");
    animator = pop->GetComponent<Animator>();
    animator->onEvent += {this, [this](std::string_view name) { events.emplace_back(name); }};
  }

  void RunQuarters(int count) { RunFrames(count, 0.25f); }

  Ref<GameObject> pop;
  Ref<GameObject> star;
  Ref<Animator> animator;
  std::vector<std::string> events;
};

TEST_F(AnimatorTest, PosesAtOnceRelativeToRestAndGoesOnToTheNextState) {
  // No frame has run yet, so the first pose is already applied on spawning. Scale keys multiply
  // the rest scale: 0.5 of 2 is 1.
  EXPECT_EQ(pop->GetComponent<FadeGroup>()->alpha, 0);
  EXPECT_THAT(pop->LocalScale(), IsAt(1, 1));
  EXPECT_EQ(animator->ClipLength(), 1);
  // The length attribute wins over the last key, which is at 1.
  EXPECT_EQ(animator->ClipLength("Dim"), 2);

  RunQuarters(1);
  EXPECT_FALSE(star->IsActiveSelf());
  RunQuarters(1);
  EXPECT_TRUE(star->IsActiveSelf());
  // Position keys are added to the rest position. Halfway, in-quad has covered a quarter of the
  // way from -40 to 0, so the offset is -30 and 100 becomes 70.
  EXPECT_THAT(star->GetRect().AnchoredPosition(), IsAt(10, 70));
  EXPECT_EQ(star->GetComponent<Swatch>()->color, (Color{0.5f, 0, 0, 1}));

  // Seven quarters are 1.75 seconds: one in Show and 0.75 in Idle. Idle lasts 0.5, so this is 0.25
  // into its second pass, with the rotation at 50 and a tick heard in each pass.
  RunQuarters(5);
  EXPECT_EQ(animator->StateName(), "Idle");
  EXPECT_EQ(star->LocalRotation(), 50);
  // Idle has no colour track, so the last colour of Show stays.
  EXPECT_EQ(star->GetComponent<Swatch>()->color, (Color{1, 0, 0, 1}));
  // The file lists "shown" before "begun", but events come in order of time.
  EXPECT_THAT(events, ElementsAre("begun", "shown", "tick", "tick"));
}

TEST_F(AnimatorTest, APooledObjectStartsAfreshWhereAndAsLargeAsItIsPut) {
  RunQuarters(2);
  animator->Rewind();
  pop->SetActive(false);
  EXPECT_THAT(star->GetRect().AnchoredPosition(), IsAt(10, 100));

  pop->SetLocalScale(1);  // Happens to be what the first pose made of the old scale.
  pop->SetActive(true);
  // Set while the animator is already running again, and still taken as the new rest position: 500
  // - 30 is 470.
  star->GetRect().SetAnchoredPosition({500, 500});
  RunQuarters(2);
  EXPECT_THAT(pop->LocalScale(), IsAt(0.75f, 0.75f));
  EXPECT_THAT(star->GetRect().AnchoredPosition(), IsAt(500, 470));
}

TEST_F(AnimatorTest, ParametersChooseStatesEvenBeforeEnabling) {
  animator->SetEnabled(false);
  animator->SetParameter("mood", 2);
  animator->SetEnabled(true);
  RunQuarters(1);
  // Setting the same value again does not restart Dim, and 7 matches no state, so Dim plays on
  // with its alpha at 0.75.
  animator->SetParameter("mood", 2);
  animator->SetParameter("mood", 7);
  EXPECT_EQ(star->GetComponent<Swatch>()->Alpha(), 0.75f);
  // Dim has no scale track, so the object stands at its rest scale.
  EXPECT_THAT(pop->LocalScale(), IsAt(2, 2));

  // Each trigger starts Pull afresh. Were the second one ignored, the position would be 4 instead
  // of 2.
  for (int pull = 0; pull < 2; ++pull) {
    animator->Trigger("Pull");
    RunQuarters(1);
    EXPECT_THAT(pop->LocalPosition(), IsAt(2, 0));
  }
  EXPECT_THAT(ErrorOf([&] { animator->Trigger("Push"); }), HasSubstr("no parameter 'Push'"));
  EXPECT_THAT(ErrorOf([&] { animator->Play("Hide"); }), HasSubstr("no state 'Hide'"));
}

TEST_F(AnimatorTest, CanBeHeldSkippedAndRunOnUnscaledTime) {
  animator->speed = 0;
  RunQuarters(8);
  animator->speed = 1;
  Time::SetScale(0);
  // Starts past "begun", so that event is skipped. With the time scale at 0 the next frame does
  // not move on either.
  animator->Replay(0.99f);
  RunQuarters(1);
  EXPECT_THAT(events, IsEmpty());

  animator->unscaledTime = true;
  // Goes from 0.99 to 1.24, which passes "shown" but stops just short of the tick, 0.25 into Idle.
  RunQuarters(1);
  EXPECT_THAT(events, ElementsAre("shown"));
}

TEST_F(AnimatorTest, AListenerMayChangeTheStateOrDestroyTheObject) {
  animator->onEvent += {this, [this](std::string_view name) {
                          if (name == "shown") {
                            // The start is a share of the clip: half of Idle's 0.5 seconds is
                            // 0.25, where the rotation is 50.
                            animator->Play("Idle", 0.5f);
                          } else if (name == "tick") {
                            pop->Destroy();
                          }
                        }};
  RunQuarters(4);
  EXPECT_EQ(star->LocalRotation(), 50);
  RunQuarters(4);
  EXPECT_THAT(events, ElementsAre("begun", "shown", "tick"));
}

TEST_F(AnimatorTest, BadFilesAreNamedWithTheirLine) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(<State name="A" next="B"/>)", "no state 'B'"},
      {R"(<State name="A"/><State name="A"/>)", "two states"},
      {R"(<State name="A"><Track scael="0: 1"/></State>)", "scael"},
      {R"(<State name="A"><Track scale="1: 1, 0: 2"/></State>)", "back in time"},
      {R"(<State name="A"><Track scale="0 wobbly: 1"/></State>)", "wobbly"},
      {R"(<State name="A"><Track scale=""/></State>)", "needs a key"},
      {R"(<State name="A" length="1"><Event at="2" name="late"/></State>)", "beyond its length"},
  };
  for (const auto& [states, message] : cases) {
    AddContent("Bad.anim", "<Animation>\n" + states + "</Animation>");
    EXPECT_THAT(ErrorOf([] { Assets::Load<AnimationSet>("Bad"); }), AllOf(HasSubstr("Bad.anim:2"), HasSubstr(message)));
  }

  Spawn(R"(<Object><FadeGroup/><Animator animation="Pop"/></Object>)");
  RunQuarters(2);
  // The missing child is reported once, not again in the second frame.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("animates 'Star'")));
}

}  // namespace
}  // namespace velmarsk
