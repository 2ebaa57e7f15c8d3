/*
 * Runs coroutines across frames from one list kept in the Registry. Start adds a routine and steps
 * it to its first wait. Each wait records in the current routine which coroutine to resume, in
 * which phase and on what condition, and Resume steps the routines whose wait is over. Ending a
 * routine only marks it; its coroutine frame stays until Sweep, so a routine can be stopped while
 * it is running.
 */
#include "Engine/Base/Routines.h"

#include "Engine/Base/Guard.h"
#include "Engine/Base/Registry.h"
#include "Engine/Base/Time.h"

namespace velmarsk {

class Routines::Routine : public Tracked {
 public:
  Routine(Lifetime routineOwner, Task<> rootTask)
      : owner(routineOwner), task(std::move(rootTask)), waiting(task._coroutine) {}

  bool IsRunning() const { return IsAlive() && owner.IsAlive(); }
  void End() { Expire(); }

  Lifetime owner;
  // Must stay declared before `waiting`, whose initialiser reads the handle out of it.
  Task<> task;
  /// The innermost task, which is the one that waits.
  std::coroutine_handle<> waiting;
  RoutinePhase phase = RoutinePhase::Update;
  // Empty when the wait has no condition beyond reaching its phase.
  std::function<bool()> isWaitOver;
  int64_t waitFrame = 0;
};

struct Routines::State {
  std::vector<std::unique_ptr<Routine>> routines;
  Routine* current = nullptr;
};

Lifetime Routines::Start(Lifetime owner, Task<> task) {
  // The task is destroyed here without having run at all, since a coroutine starts suspended.
  if (!owner.IsAlive()) {
    return {};
  }
  Routine& routine = *Registry::Get<State>().routines.emplace_back(std::make_unique<Routine>(owner, std::move(task)));
  Step(routine);
  return &routine;
}

void Routines::Stop(Lifetime routine) {
  for (const auto& candidate : Registry::Get<State>().routines) {
    if (candidate->InstanceId() == routine.Id()) {
      candidate->End();
    }
  }
}

void Routines::Step(Routine& routine) {
  State& state = Registry::Get<State>();
  // A routine may start another, which nests a Step in this one, so the outer routine is put back
  // afterwards.
  Routine* const outer = std::exchange(state.current, &routine);
  routine.waiting.resume();
  state.current = outer;

  if (routine.task._coroutine.done()) {
    routine.End();
    // Nothing awaits the root task, so its result is taken here to rethrow what it threw, inside
    // the Guard.
    Guard("routine", [&] { routine.task.await_resume(); });
  }
}

void Routines::Resume(RoutinePhase phase) {
  const auto& routines = Registry::Get<State>().routines;
  const size_t count = routines.size();  // Routines started during this pass wait for the next.
  // Walks by index because a step may add routines and move the list's storage. The Routine
  // objects themselves stay put behind their pointers.
  for (size_t i = 0; i < count; ++i) {
    Routine& routine = *routines[i];
    // Without this, a routine that began its wait earlier in this frame could go on within the
    // same frame.
    const bool tooEarly = phase == RoutinePhase::Update && routine.waitFrame == Time::Frame();
    if (!routine.IsRunning() || routine.phase != phase || tooEarly) {
      continue;
    }
    bool isOver = false;
    if (!Guard("routine", [&] { isOver = !routine.isWaitOver || routine.isWaitOver(); })) {
      routine.End();
    } else if (isOver) {
      Step(routine);
    }
  }
}

void Routines::Sweep() {
  // Freeing a routine runs the destructors of its locals, which may start others, so take it out of the list first.
  std::vector<std::unique_ptr<Routine>> ended;
  auto& routines = Registry::Get<State>().routines;
  for (auto& routine : routines) {
    if (!routine->IsRunning()) {
      ended.push_back(std::move(routine));
    }
  }
  std::erase(routines, nullptr);
}

void Routines::StopAll() {
  for (const auto& routine : Registry::Get<State>().routines) {
    routine->End();
  }
  Sweep();
}

Wait Wait::Frame() {
  return {RoutinePhase::Update, nullptr};
}

Wait Wait::Seconds(float scaledSeconds) {
  return {RoutinePhase::Update, [due = Time::Now() + scaledSeconds] { return Time::Now() >= due; }};
}

Wait Wait::RealSeconds(float seconds) {
  return {RoutinePhase::Update, [due = Time::UnscaledNow() + seconds] { return Time::UnscaledNow() >= due; }};
}

Wait Wait::Until(std::function<bool()> condition) {
  Wait wait(RoutinePhase::Update, std::move(condition));
  wait._mayEndAtOnce = true;
  return wait;
}

Wait Wait::FixedStep() {
  return {RoutinePhase::FixedStep, nullptr};
}

Wait Wait::EndOfFrame() {
  return {RoutinePhase::EndOfFrame, nullptr};
}

void Wait::await_suspend(std::coroutine_handle<> coroutine) {
  Routines::Routine& routine = *Registry::Get<Routines::State>().current;
  // This may be a task nested in the root. Step resumes it directly, and when it finishes, its
  // final suspend passes control to the task that awaited it.
  routine.waiting = coroutine;
  routine.phase = _phase;
  routine.isWaitOver = std::move(_isOver);
  routine.waitFrame = Time::Frame();
}

}  // namespace velmarsk
