/*
 * Tests how a pause broadcast reaches a logic that has both a frame update and a fixed update. The
 * test logic is registered for its view before the framework starts, connects both updates when
 * enabled, and writes the hooks it receives into one string for each side. The tests broadcast,
 * run frames and compare the strings. A broadcast by itself calls no hook; each side acts on it at
 * its own next update.
 */
#include "Core/Event/EventCenter.h"
#include "Core/View/ComponentBase.h"
#include "Core/View/RegisterView.h"
#include "Game/Fight/Logic/PauseLogic.h"
#include "Game/Tools/UITools.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

class PausingBase : public ComponentBase {
  TEMPLATE_FIELDS(PausingBase, ComponentBase, )
};

/// Notes each hook of both sides.
class Pausing : public LogicOf<PausingBase, PauseLogic> {
 public:
  void OnEnabled() override {
    // Both handlers are inherited, and they decide which of the hooks below is called. Without
    // these two connections the strings would stay empty.
    _view->SetOnUpdateAction({this, &Pausing::OnUpdate});
    _view->SetOnFixedUpdateAction({this, &Pausing::OnFixedUpdate});
  }
  std::shared_ptr<ICharacter> GetCharacter() const override { return nullptr; }

  std::string frame;
  std::string fixed;

 protected:
  void OnPauseUpdate() override { Note(frame, "work"); }
  void OnPauseEnter() override { frame += "enter "; }
  void OnPauseExit() override { frame += "exit "; }
  void OnFixedPauseUpdate() override { Note(fixed, "work"); }
  void OnFixedPauseEnter() override { fixed += "enter "; }
  void OnFixedPauseExit() override { fixed += "exit "; }

 private:
  /// Runs of work count once, so that the notes do not depend on the number of frames.
  static void Note(std::string& notes, const std::string& what) {
    // Two frames of work leave a single "work ". Work after a pause is noted anew, because the
    // string then ends in "exit ".
    if (!notes.ends_with(what + " ")) {
      notes += what + " ";
    }
  }
};

class PauseLogicTest : public GameTest {
 protected:
  PauseLogicTest() {
    RegisterView<PausingBase, Pausing>();
    StartFramework();
  }

  static void Pause(bool isPaused) { EventCenter::Instance().Emit<bool>(EventId::PAUSE_BEHAVIOUR_EVENT, isPaused); }
};

TEST_F(PauseLogicTest, EachSideEntersAndLeavesThePauseOnceAtItsNextUpdate) {
  const Ref<Pausing> logic = UITools::GetComponentLogic<Pausing>(Spawn("<PausingBase/>"));
  RunFrames(2);
  Pause(true);
  // The repeated broadcast must not cause a second enter.
  Pause(true);
  EXPECT_EQ(logic->frame, "work ") << "nothing happens at the broadcast itself";
  // Three paused frames add one "enter " and no work, so nothing stands between enter and exit in
  // the strings below.
  RunFrames(3);
  Pause(false);
  RunFrames(2);

  EXPECT_EQ(logic->frame, "work enter exit work ");
  EXPECT_EQ(logic->fixed, "work enter exit work ");
}

TEST_F(PauseLogicTest, APauseUndoneBeforeAnyUpdateGoesUnnoticed) {
  const Ref<Pausing> logic = UITools::GetComponentLogic<Pausing>(Spawn("<PausingBase/>"));
  RunFrames();
  Pause(true);
  // Both broadcasts fall between two frames. The next update finds the same state as the last one
  // did and calls neither enter nor exit.
  Pause(false);
  RunFrames();
  EXPECT_EQ(logic->frame, "work ");
}

TEST_F(PauseLogicTest, ALogicThatStartsDuringAPauseWorksUntilTheNextBroadcast) {
  // This goes out before the logic exists, so the logic never hears it and starts out working.
  Pause(true);
  const Ref<Pausing> logic = UITools::GetComponentLogic<Pausing>(Spawn("<PausingBase/>"));
  RunFrames(2);
  EXPECT_EQ(logic->frame, "work ");
  // The state is the same as before, but now the logic is listening, and so it enters the pause at
  // its next update.
  Pause(true);
  RunFrames();
  EXPECT_EQ(logic->frame, "work enter ");
  Pause(false);
}

}  // namespace
}  // namespace velmarsk
