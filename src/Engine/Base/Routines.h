#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Base/Lifetime.h"
#include "Engine/Base/Task.h"

namespace velmarsk {

/// The points of a frame at which routines go on.
enum class RoutinePhase { FixedStep, Update, EndOfFrame };

/// What a task waits for: `co_await Wait::Seconds(2);`
class [[nodiscard]] Wait {
 public:
  /// After the updates of the next frame. The timed waits and Until end at that point of a later frame too.
  static Wait Frame();
  static Wait Seconds(float scaledSeconds);
  static Wait RealSeconds(float seconds);
  /// Does not wait when `condition` holds already. Let the lambda capture by reference only: g++ 12 destroys the
  /// captures of a lambda written inside a co_await expression twice.
  static Wait Until(std::function<bool()> condition);
  /// After the next physics step.
  static Wait FixedStep();
  /// After the late updates, before drawing.
  static Wait EndOfFrame();

  bool await_ready() const { return _mayEndAtOnce && _isOver(); }
  void await_suspend(std::coroutine_handle<> coroutine);
  void await_resume() const {}

 private:
  Wait(RoutinePhase phase, std::function<bool()> isOver) : _phase(phase), _isOver(std::move(isOver)) {}

  RoutinePhase _phase;
  std::function<bool()> _isOver;
  bool _mayEndAtOnce = false;
};

/// Runs tasks across frames. A running task is a routine; it is dropped at its next wait once its owner is gone, and
/// what it throws is logged.
class Routines {
 public:
  /// Runs `task` up to its first wait, now. The result is alive while the routine runs, and is what Stop takes.
  static Lifetime Start(Lifetime owner, Task<> task);
  static void Stop(Lifetime routine);

  // For the frame loop.
  static void Resume(RoutinePhase phase);
  /// Frees the routines that have ended or lost their owner.
  static void Sweep();
  static void StopAll();

 private:
  friend class Wait;
  class Routine;
  struct State;

  static void Step(Routine& routine);
};

}  // namespace velmarsk
