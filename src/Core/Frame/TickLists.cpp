/*
 * Adds callbacks without duplicates and runs one-off actions through a coroutine instead of the
 * lists.
 */
#include "Core/Frame/TickLists.h"

#include "Engine/Base/Routines.h"
#include "Engine/Base/Time.h"

namespace velmarsk {
namespace {

Task<> RunAfterFixedStep(Action action) {
  const int64_t frame = Time::Frame();
  // A single fixed step is not enough, as it may fall in the same frame.
  while (Time::Frame() == frame) {
    co_await Wait::FixedStep();
  }
  action();
}

}  // namespace

void TickLists::ScheduleActionForNextFrame(Action action) {
  Routines::Start(kForever, RunAfterFixedStep(std::move(action)));
}

void TickLists::AddOnce(IndexedAction& list, const Action& action) {
  if (!list.Contains(action)) {
    list += action;
  }
}

}  // namespace velmarsk
