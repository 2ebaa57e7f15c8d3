/*
 * Brings the engine's singletons up, drives them through one frame at a time and takes them down
 * again. The order of calls in RunFrame is the order the game sees: loads and starts, then fixed
 * steps with physics, then pointer events, updates and tweens, then late updates and layout, and
 * last the freeing of destroyed objects and the saving of preferences. Routines resume after the
 * scene's own updates in each of their three phases.
 */
#include "Engine/App/Application.h"

#include <random>

#include "Engine/App/EngineComponents.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Base/Host.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/ProfileLock.h"
#include "Engine/Tween/TweenRunner.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/PointerRouter.h"

namespace velmarsk {
namespace {

void StartUp(const ApplicationOptions& options) {
  Host& host = Host::Instance();
  host.profileFolder = options.profileFolder;
  host.isEditor = options.isEditor;
  host.isDebugBuild = options.isDebugBuild;

  Assets::Mount(options.contentFolder);
  if (options.sound) {
    Mixer::Instance().Open();
  }
  Random::SeedAll(options.seed ? *options.seed : std::random_device()());
  if (options.virtualClock) {
    Clock::MakeVirtual(*options.virtualClock);
  }
  RegisterEngineComponents();
}

/// Routines go first: their locals may still point into the destroyed objects.
void FreeWhatEnded() {
  Routines::Sweep();
  Scene::Instance().FreeDestroyed();
}

}  // namespace

Application::Application(const ApplicationOptions& options)
    : _profileLock(std::make_unique<ProfileLock>(options.profileFolder)) {
  // The destructor does not run for an object whose constructor threw, so whatever StartUp had
  // made is torn down here. The profile lock is a member and is released after that.
  try {
    StartUp(options);
  } catch (...) {
    Registry::TearDown();
    throw;
  }
}

Application::~Application() {
  Scene::Instance().Quit();
  Routines::StopAll();
  FreeWhatEnded();
  Registry::TearDown();
}

void Application::RunFrame(float seconds) {
  Scene& scene = Scene::Instance();
  Time::BeginFrame(seconds);
  Input::BeginFrame();
  scene.AdvanceLoads();
  scene.RunStarts();

  // A short frame may run no fixed step and a long one several.
  while (Time::NextFixedStep()) {
    scene.RunFixedUpdates();
    Physics::Step();
    Routines::Resume(RoutinePhase::FixedStep);
  }

  PointerRouter::Instance().Dispatch();
  scene.RunUpdates();
  Routines::Resume(RoutinePhase::Update);
  TweenRunner::Instance().Step();

  scene.RunLateUpdates();
  Routines::Resume(RoutinePhase::EndOfFrame);
  // What was made late in the frame is started and laid out before it is first seen.
  scene.RunStarts();
  LayoutDriver::RebuildAll();

  FreeWhatEnded();
  if (Preferences* preferences = Registry::Find<Preferences>()) {
    preferences->Commit();
  }
}

void Application::SetFocus(bool hasFocus) {
  if (std::exchange(Host::Instance().hasFocus, hasFocus) != hasFocus) {
    Scene::Instance().NotifyFocus(hasFocus);
  }
}

void Application::SetPaused(bool paused) {
  // Callers may repeat the current state, as the window does on each of its events; only a change
  // reaches the scene.
  if (std::exchange(_paused, paused) != paused) {
    Scene::Instance().NotifyPause(paused);
  }
}

}  // namespace velmarsk
