#include "Core/Timer/TimerTable.h"

#include "Engine/Base/Parallel.h"

namespace velmarsk {
namespace {

struct Turn {
  std::shared_ptr<TimerComponent> timer;
  bool fires = false;
  bool expires = false;
};

void TestDue(Turn& turn, float seconds) {
  TimerComponent& timer = *turn.timer;
  timer.TM += seconds;
  turn.fires = timer.TM >= timer.Life;
  if (turn.fires) {
    timer.TM -= timer.Life;
    turn.expires = timer.CountMax >= 0 && --timer.Count < 1;
  }
}

/// Such a timer would tick for nobody to the end of the run.
bool IsOrphaned(const TimerComponent& timer) {
  return timer.CountMax < 0 && timer.Func != Action() && !timer.Func;
}

}  // namespace

int TimerTable::Add(float delay, Action func, int times) {
  const int tag = ++_tagCount;
  _timers[tag] = std::make_shared<TimerComponent>(
      TimerComponent{.Tag = tag, .Func = std::move(func), .Life = delay, .Count = times, .CountMax = times});
  return tag;
}

std::shared_ptr<TimerComponent> TimerTable::Find(int tag) const {
  const auto found = _timers.find(tag);
  return found == _timers.end() ? nullptr : found->second;
}

void TimerTable::Advance(float seconds) {
  std::vector<Turn> turns;
  turns.reserve(_timers.size());
  for (const auto& [tag, timer] : _timers) {
    turns.push_back({timer});
  }
  ParallelForEach(turns, [seconds](Turn& turn) { TestDue(turn, seconds); });

  for (const Turn& turn : turns) {
    if (turn.fires) {
      turn.timer->Func.CallGuarded("timer");
    }
  }
  for (const Turn& turn : turns) {
    if (turn.expires || IsOrphaned(*turn.timer)) {
      Remove(turn.timer->Tag);
    }
  }
}

}  // namespace velmarsk
