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
  _timers.push_back({.timer = {.Tag = tag, .Func = std::move(func), .Life = delay, .Count = times, .CountMax = times}});
  return tag;
}

TimerTable::Slot* TimerTable::LiveSlot(int tag) {
  const auto found = std::ranges::lower_bound(_timers, tag, {}, [](const Slot& slot) { return slot.timer.Tag; });
  return found != _timers.end() && found->timer.Tag == tag && found->isLive ? &*found : nullptr;
}

TimerComponent* TimerTable::Find(int tag) {
  Slot* slot = LiveSlot(tag);
  return slot ? &slot->timer : nullptr;
}

void TimerTable::Remove(int tag) {
  if (Slot* slot = LiveSlot(tag)) {
    ++_holes;
    slot->isLive = false;
    // Gone from the table before it dies: what its action captured may reach the table.
    const Action removed = std::move(slot->timer.Func);
  }
}

void TimerTable::Clear() {
  _holes = 0;
  const std::vector<Slot> removed = std::exchange(_timers, {});
}

void TimerTable::Advance(float seconds) {
  // Every timer is tested before the first action runs. Only those that fire are held for the pass, by a copy of their
  // action: a test is a sum and a comparison, and the hit effects of a busy battle keep hundreds of timers.
  std::vector<Action> actions = std::exchange(_spareActions, {});
  std::vector<Ending> endings = std::exchange(_spareEndings, {});
  for (Slot& slot : _timers) {
    if (!slot.isLive) {
      continue;
    }
    bool expires = false;
    if (TestDue(slot.timer, seconds, expires)) {
      actions.push_back(slot.timer.Func);
    }
    if (expires || slot.timer.CountMax < 0) {
      endings.push_back({slot.timer.Tag, expires});
    }
  }
  for (const Action& action : actions) {
    action.CallGuarded("timer");
  }
  RemoveSpent(endings, actions);
  // The actions of the spent timers die here, after the table is in order again.
  actions.clear();
  endings.clear();
  _spareActions = std::move(actions);
  _spareEndings = std::move(endings);
}

void TimerTable::RemoveSpent(std::span<const Ending> endings, std::vector<Action>& removed) {
  // Timers added by the actions wait for the next pass, as does the test of whether their owner is gone.
  for (const Ending& ending : endings) {
    Slot* slot = LiveSlot(ending.tag);
    if (slot && (ending.hasExpired || IsOrphaned(slot->timer))) {
      removed.push_back(std::move(slot->timer.Func));
      slot->isLive = false;
      ++_holes;
    }
  }
  if (2 * _holes > _timers.size()) {
    std::erase_if(_timers, [](const Slot& slot) { return !slot.isLive; });
    _holes = 0;
  }
}

}  // namespace velmarsk
