/*
 * Plays a press, a drag and a release on the joystick that the battle UI loads, and reads the
 * stick after each. The pointer events are only queued up by the test, and a frame is run before
 * every look at their effect. The battle has to be entered first, as the stick is placed beside
 * its main screen.
 */
#include "Engine/Input/Input.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Joystick.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Systems/BattleUISystem.h"
#include "Game/UI/BattleMain/BattleMain.h"
#include "Support/BattleFixture.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

class BattleUISystemTest : public BattleFixture {};

TEST_F(BattleUISystemTest, TheSpareStickLandsBesideTheBattleScreenAndAppearsUnderTheFinger) {
  EnterBattle(1);
  Fight().BattleUI()->LoadJoystick();
  RunFrames();
  const Ref<GameObject> area = Screen::Single("Joystick");
  EXPECT_EQ(area->Parent(), Fight().BattleUI()->MainUI()->View().Object().Parent()) << "on the battle's screen layer";
  const Ref<Joystick> stick = area->GetComponent<Joystick>();
  ASSERT_TRUE(stick);
  EXPECT_FALSE(stick->background->IsActiveInHierarchy()) << "a floating stick waits for a press";

  const Vec2 press = Screen::PointToPress("Joystick");
  Input::SendPointerMove(press);
  Input::SendPointerButton(true);
  RunFrames();
  EXPECT_TRUE(stick->background->IsActiveInHierarchy());
  // The button is still down, so 80 to the right of the press is a drag and the direction leans
  // towards x.
  Input::SendPointerMove(press + Vec2(80, 0));
  RunFrames();
  EXPECT_TRUE(stick->IsHeld());
  EXPECT_GT(stick->Direction().x, 0.5f);
  Input::SendPointerButton(false);
  RunFrames();
  EXPECT_EQ(stick->Direction(), Vec2(0));
}

}  // namespace
}  // namespace velmarsk
