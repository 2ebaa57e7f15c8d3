#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Joystick.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

/// A floating stick of radius 100 with a dead zone of a tenth, on a screen canvas.
class JoystickTest : public EngineTest {
 protected:
  JoystickTest() {
    const auto canvas = Spawn(R"(
      <ScreenCanvas>
        <HitArea name="Pad" anchor="fill">
          <Joystick background="Ring" handle="Ring/Knob" radius="100" deadZone="0.1" mode="Floating"/>
          <Object name="Ring" size="200"><Object name="Knob" size="80"/></Object>
        </HitArea>
      </ScreenCanvas>)");
    RunFrames();
    stick = canvas->Find("Pad")->GetComponent<Joystick>();
  }

  void Down(Vec2 at) { stick->OnPointerDown({.position = at}); }
  void DragTo(Vec2 at) { stick->OnDrag({.position = at}); }
  Vec2 Ring() const { return Vec2(stick->background->Position()); }
  Vec2 Knob() const { return Vec2(stick->handle->Position()); }

  Ref<Joystick> stick;
};

TEST_F(JoystickTest, AFloatingStickComesUnderTheFingerAndGivesThePushAsAShareOfItsRadius) {
  EXPECT_FALSE(stick->background->IsActiveSelf()) << "hidden until a press";
  Down({500, 400});
  EXPECT_TRUE(stick->background->IsActiveSelf());
  EXPECT_THAT(Ring(), IsAt(500, 400));
  EXPECT_EQ(stick->Direction(), Vec2(0));

  struct Case {
    Vec2 finger;
    Vec2 direction;
  };
  // Inside the dead zone, inside the ring, on its edge.
  for (const Case& c : {Case{{505, 400}, {0, 0}}, Case{{500, 340}, {0, -0.6f}}, Case{{560, 480}, {0.6f, 0.8f}}}) {
    DragTo(c.finger);
    EXPECT_THAT(stick->Direction(), IsAt(c.direction.x, c.direction.y)) << c.finger.x << " " << c.finger.y;
    EXPECT_THAT(Ring(), IsAt(500, 400)) << "the ring stays while the finger is inside it";
  }
  EXPECT_THAT(Knob(), IsAt(560, 480));
}

TEST_F(JoystickTest, PulledFurtherTheRingTrailsTheFingerAndLettingGoCentresAndHidesIt) {
  Down({500, 400});
  DragTo({800, 400});
  EXPECT_THAT(stick->Direction(), IsAt(1, 0));
  EXPECT_THAT(Ring(), IsAt(700, 400));
  DragTo({600, 400});
  EXPECT_THAT(stick->Direction(), IsAt(-1, 0)) << "turning back answers at once";

  stick->OnPointerUp({.position = Vec2(600, 400)});
  EXPECT_FALSE(stick->IsHeld());
  EXPECT_EQ(stick->Direction(), Vec2(0));
  EXPECT_FALSE(stick->background->IsActiveSelf());
  DragTo({900, 400});
  EXPECT_EQ(stick->Direction(), Vec2(0)) << "a drag without a press moves nothing";
}

TEST_F(JoystickTest, AFixedStickStaysWhereItIsAndIsAlwaysShown) {
  stick->SetMode(Joystick::Mode::Fixed);
  stick->background->SetPosition(Vec3(300, 300, 0));
  EXPECT_TRUE(stick->background->IsActiveSelf());
  Down({360, 380});
  EXPECT_THAT(Ring(), IsAt(300, 300));
  EXPECT_THAT(stick->Direction(), IsAt(0.6f, 0.8f));
  DragTo({1000, 300});
  EXPECT_THAT(Ring(), IsAt(300, 300)) << "it does not trail the finger";
  EXPECT_THAT(Knob(), IsAt(400, 300));
  stick->OnPointerUp({.position = Vec2(1000, 300)});
  EXPECT_TRUE(stick->background->IsActiveSelf());
  EXPECT_THAT(Knob(), IsAt(300, 300));
}

}  // namespace
}  // namespace velmarsk
