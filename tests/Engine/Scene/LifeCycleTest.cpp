/*
 * Checks when component hooks run, by letting probes write each hook into one global trace and
 * comparing it as a single line of text. Tests spawn probes, run frames or change the
 * application's state, and then take the trace, which also empties it. Taking it early drops the
 * hooks of the set-up, so that only the step under test is compared.
 */
#include "Engine/Scene/ComponentType.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

std::vector<std::string> trace;

/// Notes each hook as "<object>.<hook>", and can misbehave in one of them.
class Probe : public Component {
 public:
  std::string destroyIn;
  std::string throwIn;
  std::function<void(const std::string& hook)> onHook;

 private:
  // The hook is noted before anything else, so hooks that Destroy causes from in here appear after
  // it. Empty destroyIn and throwIn match no hook.
  void Note(const std::string& hook) {
    trace.push_back(Object().Name() + '.' + hook);
    if (onHook) {
      onHook(hook);
    }
    if (hook == destroyIn) {
      Object().Destroy();
      // Reading the name here checks that an object outlives the hook in which it destroys itself.
      trace.push_back(Object().Name() + " is still readable");
    }
    if (hook == throwIn) {
      throw Error("broken {}", hook);
    }
  }

  void WhenWoken() override { Note("wake"); }
  void WhenEnabled() override { Note("enable"); }
  void WhenStarted() override { Note("start"); }
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void WhenDisabled() override { Note("disable"); }
  void WhenDestroyed() override { Note("destroy"); }
  void WhenFocusChanged(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
  void WhenPauseChanged(bool paused) override { Note(paused ? "pause" : "resume"); }
  void WhenQuitting() override { Note("quit"); }

  TEMPLATE_FIELDS(Probe, Component, destroyIn, throwIn)
};

// Both parameters are taken by value because the coroutine resumes after the caller's arguments
// are gone.
Task<> NoteAfter(Wait wait, std::string note) {
  co_await wait;
  trace.push_back(note);
}

/// A probe that also does `work` in one of its hooks.
Ref<GameObject> ProbeThat(std::string name, const std::string& when, const std::function<void()>& work) {
  const auto object = GameObject::Create(std::move(name));
  // The lambda copies `when` and `work`, since it outlives this call. It is set only after
  // AddComponent returns, so a hook that runs inside AddComponent does not reach `work`.
  object->AddComponent<Probe>()->onHook = [=](const std::string& hook) {
    if (hook == when) {
      work();
    }
  };
  return object;
}

class LifeCycleTest : public EngineTest {
 protected:
  LifeCycleTest() {
    RegisterComponents<Probe>();
    // The trace is global and would carry entries from one test into the next.
    trace.clear();
  }
  static std::string TakeTrace() { return fmt::format("{}", fmt::join(std::exchange(trace, {}), " ")); }
};

TEST_F(LifeCycleTest, HooksRunInOrderFromInstantiationToDestruction) {
  const auto parent = Spawn(R"(<Probe name="P"><Probe name="C"/></Probe>)");
  // Children wake and start before their parent, but on destruction the parent is told first, and
  // all are disabled before the first is destroyed.
  EXPECT_EQ(TakeTrace(), "C.wake C.enable P.wake P.enable");

  RunFrames();
  EXPECT_EQ(TakeTrace(), "C.start P.start C.fixed P.fixed C.update P.update C.late P.late");

  parent->Destroy();
  EXPECT_EQ(TakeTrace(), "P.disable C.disable P.destroy C.destroy");
}

TEST_F(LifeCycleTest, AFrameIsFixedStepsUpdateLateAndEndEachWithItsWaits) {
  Spawn(R"(<Probe name="P"/>)");
  RunFrames();
  TakeTrace();
  // The waits are started in the reverse of the expected order, so the result comes from the
  // frame's phases and not from the order of starting.
  Routines::Start(this, NoteAfter(Wait::EndOfFrame(), "end"));
  Routines::Start(this, NoteAfter(Wait::Frame(), "frame"));
  Routines::Start(this, NoteAfter(Wait::FixedStep(), "step"));

  // 0.05 s has room for two fixed steps. The routine waiting for a step resumes after the first of
  // them.
  RunFrames(1, 0.05f);

  EXPECT_EQ(TakeTrace(), "P.fixed step P.fixed P.update frame P.late end");
}

TEST_F(LifeCycleTest, AnInactiveObjectWakesAtItsFirstActivationAndStartsOnce) {
  const auto object = Spawn(R"(<Probe name="P" active="false"/>)");
  const auto neverWoken = Spawn(R"(<Probe name="N" active="false"/>)");
  // An object that never woke gets no destroy hook either.
  neverWoken->Destroy();
  RunFrames();
  EXPECT_EQ(TakeTrace(), "");

  for (int round = 0; round < 2; ++round) {
    object->SetActive(true);
    // A frame of zero length runs no fixed step, which keeps the trace short.
    RunFrames(1, 0);
    object->SetActive(false);
  }
  EXPECT_EQ(TakeTrace(), "P.wake P.enable P.start P.update P.late P.disable P.enable P.update P.late P.disable");
}

TEST_F(LifeCycleTest, AnObjectMayDestroyItselfInAnyHook) {
  for (const std::string hook : {"wake", "enable", "start", "fixed", "update", "late", "disable", "destroy"}) {
    const auto object = Spawn(fmt::format(R"(<Probe name="P" destroyIn="{}"><Probe name="C"/></Probe>)", hook));
    RunFrames();
    // Still alive only if the hook is one that runs at destruction, "disable" or "destroy"; then
    // Destroy is called a second time from within the first.
    if (object) {
      object->Destroy();
    }
    RunFrames();

    EXPECT_FALSE(object);
    EXPECT_THAT(ErrorOf([&] { object->Name(); }), HasSubstr("destroyed GameObject"));
    for (const char* once : {"P.destroy", "C.destroy", "P is still readable"}) {
      EXPECT_EQ(std::ranges::count(trace, once), 1) << once << " when destroyed in " << hook;
    }
    // Enabling and disabling must pair up, even if the object dies before or while it is enabled.
    EXPECT_EQ(std::ranges::count(trace, "P.enable"), std::ranges::count(trace, "P.disable")) << hook;
    trace.clear();
  }
}

TEST_F(LifeCycleTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  Spawn(R"(<Probe name="Bad" throwIn="update"/>)");
  Spawn(R"(<Probe name="Good"/>)");
  RunFrames();

  // The throwing component is not switched off: its late hook still runs in the same frame.
  EXPECT_THAT(TakeTrace(), HasSubstr("Bad.update Good.update Bad.late Good.late"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Probe on Bad: broken update")));
}

TEST_F(LifeCycleTest, FocusPauseAndQuitNoticesReachRunningComponents) {
  Spawn(R"(<Probe name="P"/>)");
  TakeTrace();
  application->SetFocus(false);
  // Repeating the same state gives no second notice, so the trace has one blur.
  application->SetFocus(false);
  application->SetPaused(true);
  application.reset();
  EXPECT_EQ(TakeTrace(), "P.blur P.pause P.quit P.disable P.destroy");
}

TEST_F(LifeCycleTest, ASceneLoadReplacesAllButKeptObjectsInALaterFrame) {
  AddContent("Scenes/Next.xml", R"(<Scene><Probe name="New"/></Scene>)");
  Spawn(R"(<Probe name="Old"/>)");
  const auto kept = GameObject::Create("Kept");
  kept->KeepAcrossScenes();

  // The failed load is logged and does not hold up the one requested after it.
  const auto missing = Scene::Instance().Load("Nowhere");
  const auto load = Scene::Instance().Load("Next", Scene::Activation::OnRequest);
  RunFrames(3);
  EXPECT_TRUE(missing->HasFailed());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Scenes/Nowhere")));
  EXPECT_TRUE(load->IsReady());
  EXPECT_FALSE(load->IsDone());

  TakeTrace();
  // Up to here the old scene keeps running, although the new one is ready. The swap comes with the
  // next frame.
  load->Activate();
  RunFrames(1, 0);
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(TakeTrace(), "Old.disable Old.destroy New.wake New.enable New.start New.update New.late");
  EXPECT_TRUE(kept);
  EXPECT_EQ(Scene::Instance().Name(), "Next");
}

TEST_F(LifeCycleTest, ASceneLoadLetsWhatIsNewStartAndTakesWhatTheOldSceneLeavesBehind) {
  AddContent("Scenes/Next.xml", "<Scene/>");
  // Declared before it is assigned because the hook captures it by reference and needs the
  // finished object.
  Ref<GameObject> manager;
  manager = ProbeThat("Manager", "start", [&] { manager->KeepAcrossScenes(); });
  // Creates an object while the old scene is being torn down; it has to go with that scene and not
  // turn up in the new one.
  ProbeThat("Enemy", "destroy", [] { GameObject::Create("Explosion"); });

  Scene::Instance().Load("Next");
  RunFrames();

  EXPECT_THAT(Scene::Instance().Root().Children(), ElementsAre(manager));
}

TEST_F(LifeCycleTest, WhatADestroyHookMovesUnderTheDyingObjectIsToldOfItsEnd) {
  const auto stray = Spawn(R"(<Probe name="Stray"/>)");
  Ref<GameObject> owner;
  // Stray arrives after Owner's children were disabled, so it must still get both of its own
  // hooks.
  owner = ProbeThat("Owner", "destroy", [&] { stray->SetParent(owner); });
  TakeTrace();

  owner->Destroy();

  EXPECT_EQ(TakeTrace(), "Owner.disable Owner.destroy Stray.disable Stray.destroy");
}

}  // namespace
}  // namespace velmarsk
