#include "Core/Timer/TimerTable.h"

#include <vector>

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
  // On this thread: a test is a sum and a comparison, which costs far less than waking the pool's workers, even for
  // the hundreds of timers that the hit effects of a busy battle keep.
  for (Turn& turn : turns) {
    TestDue(turn, seconds);
  }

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
