/*
 * Drives the game frame by frame and checks how the update lists, focus, play time and scene
 * states behave. Counter counts callbacks, and NotingState writes each begin and end into a shared
 * string. The expected numbers follow from the frame counts and steps passed to RunFrames and
 * RunSeconds.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Frame/MonoController.h"
#include "Core/Frame/MonoManager.h"
#include "Core/GameHooks.h"
#include "Core/Storage/LocalStorage.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

struct Counter : Tracked {
  void Add() { ++count; }
  // Each call builds a new Action, but those for one object and method count as equal: the frame
  // list takes the second for a duplicate.
  Action Tick() { return {this, &Counter::Add}; }
  int count = 0;
};

class NotingState : public ISceneState {
 public:
  NotingState(std::string name, std::string& notes)
      : ISceneState(MonoManager::Instance().Controller().SceneStates(), std::move(name)), _notes(notes) {}
  void StateBegin() override { _notes += "begin" + StateName() + ' '; }
  void StateEnd() override { _notes += "end" + StateName() + ' '; }

 private:
  std::string& _notes;
};

using MonoControllerTest = GameTest;

TEST_F(MonoControllerTest, TheSlowTicksDropTheirOvershootAndOnlyTheyTakeACallbackTwice) {
  Counter frames;
  Counter tenths;
  Counter seconds;
  for (int twice = 0; twice < 2; ++twice) {
    MonoManager::Instance().AddUpdateAction(frames.Tick());
    MonoManager::Instance().AddUpdate1000msAction(seconds.Tick());
  }
  MonoManager::Instance().AddUpdate100msAction(tenths.Tick());

  // A tenth needs 5 frames of 1/45 s, about 0.111 s, and the excess is dropped: 49 frames give 9
  // ticks, where carrying it over would give 10. The second comes with the tenth such tick, at
  // frame 50 and not at frame 45.
  RunFrames(49, 1.0f / 45);
  EXPECT_EQ(tenths.count, 9);
  EXPECT_EQ(seconds.count, 0);
  RunFrames(1, 1.0f / 45);
  EXPECT_EQ(seconds.count, 2);
  EXPECT_EQ(frames.count, 50);
}

TEST_F(MonoControllerTest, WithoutFocusOnlyTheFixedListRunsAndTheReturnSaysHowLongThatWas) {
  Counter fixed;
  Counter others;
  MonoManager& driver = MonoManager::Instance();
  driver.AddFixedUpdateAction(fixed.Tick());
  driver.AddUpdateAction(others.Tick());
  driver.AddLateUpdateAction(others.Tick());
  driver.AddUpdate100msAction(others.Tick());
  Counter pauses;
  int64_t away = -1;
  EventCenter::Instance().On(EventId::ON_APPLICATION_PAUSE, pauses.Tick());
  EventCenter::Instance().On<int64_t>(EventId::ON_APPLICATION_RESUME, {this, [&](int64_t seconds) { away = seconds; }});

  application->SetFocus(false);
  application->SetPaused(true);
  RunSeconds(3);
  application->SetFocus(true);

  // Three seconds at 50 fixed steps a second.
  EXPECT_EQ(fixed.count, 150);
  EXPECT_EQ(others.count, 0);
  // Losing focus and being paused each raise the pause event.
  EXPECT_EQ(pauses.count, 2);
  EXPECT_EQ(away, 3);
}

TEST_F(MonoControllerTest, TheThirtiethMinuteOfPlayIsReportedOnce) {
  std::vector<std::string> sent;
  GameHooks::Instance().sendAttributionEvent = {this, [&](std::string_view name, const EventProperties& properties) {
                                                  sent.push_back(fmt::format("{} {}", name, *properties.Find("Min")));
                                                }};
  LocalStorage::SetStorage(LocalStorageId::GameTimeAccum, 28, kPerUser);
  MonoManager::Instance().Init();

  RunFrames(3 * 600, 0.1f);

  // 1,800 frames of 0.1 s are 3 minutes, so the total goes from 28 to 31 and passes 30 once.
  EXPECT_THAT(sent, ElementsAre("GameTimeTotal 30"));
  EXPECT_EQ(LocalStorage::GetStorage<int>(LocalStorageId::GameTimeAccum, kPerUser), 31);
}

TEST_F(MonoControllerTest, OfTwoQuickSceneChangesOnlyTheLastBeginsAndOnlyWithFocus) {
  AddContent("Scenes/A.xml", "<Scene/>");
  AddContent("Scenes/B.xml", "<Scene/>");
  std::string notes;
  SceneStateController& states = MonoManager::Instance().Controller().SceneStates();
  application->SetFocus(false);

  states.SetState(std::make_shared<NotingState>("A", notes), "A");
  states.SetState(std::make_shared<NotingState>("B", notes), "B");
  RunFrames(5);
  // A is replaced before it could begin, so it only ends. B's scene loads without focus, but B
  // itself begins only when focus is back.
  EXPECT_EQ(notes, "endA ");
  EXPECT_EQ(Scene::Instance().Name(), "B");

  application->SetFocus(true);
  RunFrames(5);
  EXPECT_EQ(notes, "endA beginB ");
}

}  // namespace
}  // namespace velmarsk
