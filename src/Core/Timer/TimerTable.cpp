#include "Core/Timer/TimerTable.h"

#include <algorithm>
#include <utility>

namespace velmarsk {
namespace {

/// Counts the time, and tells whether the timer fires and whether that is its last.
bool TestDue(TimerComponent& timer, float seconds, bool& expires) {
  timer.TM += seconds;
  if (timer.TM < timer.Life) {
    return false;
  }
  timer.TM -= timer.Life;
  expires = timer.CountMax >= 0 && --timer.Count < 1;
  return true;
}

/// Such a timer would tick for nobody to the end of the run.
bool IsOrphaned(const TimerComponent& timer) {
  return timer.CountMax < 0 && timer.Func != Action() && !timer.Func;
}

}  // namespace

int TimerTable::Add(float delay, Action func, int times) {
  const int tag = ++_tagCount;
  _timers.push_back({tag, std::make_shared<TimerComponent>(TimerComponent{
                              .Tag = tag, .Func = std::move(func), .Life = delay, .Count = times, .CountMax = times})});
  return tag;
}

std::shared_ptr<TimerComponent> TimerTable::Find(int tag) const {
  const auto found = std::ranges::lower_bound(_timers, tag, {}, &Slot::tag);
  return found != _timers.end() && found->tag == tag ? found->timer : nullptr;
}

void TimerTable::Remove(int tag) {
  const auto found = std::ranges::lower_bound(_timers, tag, {}, &Slot::tag);
  if (found != _timers.end() && found->tag == tag && found->timer) {
    ++_holes;
    // Gone from the table before it dies: what its action captured may reach the table.
    const std::shared_ptr<TimerComponent> removed = std::move(found->timer);
  }
}

void TimerTable::Clear() {
  _holes = 0;
  const std::vector<Slot> removed = std::exchange(_timers, {});
}

void TimerTable::Advance(float seconds) {
  // Every timer is tested before the first action runs. Only those that fire are held for the pass: a test is a sum
  // and a comparison, and the hit effects of a busy battle keep hundreds of timers.
  std::vector<std::shared_ptr<TimerComponent>> firing;
  std::vector<int> expired;
  for (const Slot& slot : _timers) {
    bool expires = false;
    if (slot.timer && TestDue(*slot.timer, seconds, expires)) {
      firing.push_back(slot.timer);
      if (expires) {
        expired.push_back(slot.tag);
      }
    }
  }
  const int lastTag = _tagCount;
  for (const std::shared_ptr<TimerComponent>& timer : firing) {
    timer->Func.CallGuarded("timer");
  }
  RemoveSpent(lastTag, expired);
}

void TimerTable::RemoveSpent(int lastTag, std::span<const int> expired) {
  std::vector<std::shared_ptr<TimerComponent>> removed;
  auto nextExpired = expired.begin();
  // Timers added by the actions wait for the next pass, as does the test of whether their owner is gone.
  for (Slot& slot : _timers) {
    if (slot.tag > lastTag) {
      break;
    }
    while (nextExpired != expired.end() && *nextExpired < slot.tag) {
      ++nextExpired;
    }
    const bool hasExpired = nextExpired != expired.end() && *nextExpired == slot.tag;
    if (slot.timer && (hasExpired || IsOrphaned(*slot.timer))) {
      removed.push_back(std::move(slot.timer));
      ++_holes;
    }
  }
  if (2 * _holes > _timers.size()) {
    std::erase_if(_timers, [](const Slot& slot) { return !slot.timer; });
    _holes = 0;
  }
}

}  // namespace velmarsk
