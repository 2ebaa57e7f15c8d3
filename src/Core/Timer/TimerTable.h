#pragma once

#include <span>
#include <vector>

#include "Engine/Base/Action.h"

namespace velmarsk {

/// One timer. Change `Count` to make a repeating one run longer or shorter.
struct TimerComponent {
  int Tag = 0;
  Action Func;
  /// The interval, and the time gathered towards the next fire, in seconds.
  float Life = 0;
  float TM = 0;
  /// The fires that are left, and those asked for; a negative `CountMax` means for ever. `CountMax` stays as asked.
  int Count = 0;
  int CountMax = 0;
};

/// Tagged timers on whatever clock their owner advances them by.
class TimerTable {
 public:
  /// Returns the tag. Tags start at 1001 and are never reused. `times` 0 fires once, as 1 does.
  int Add(float delay, Action func, int times);
  /// Null when there is no such timer. The timer lives in the table: the pointer holds only until the next Add, Remove,
  /// Clear or Advance.
  TimerComponent* Find(int tag);
  void Remove(int tag);
  void Clear();
  bool Empty() const { return _timers.size() == _holes; }

  /// Fires each timer that is due, once at most and in the order of the tags. An action that throws is logged and costs
  /// the others nothing. A timer that is removed meanwhile still fires in this pass.
  void Advance(float seconds);

 private:
  struct Slot {
    TimerComponent timer;
    /// False once removed; the action is gone then.
    bool isLive = true;
  };

  /// A timer of a pass that may end with it: one that has fired its last, or one that runs for ever and ends only
  /// with its owner.
  struct Ending {
    int tag;
    bool hasExpired;
  };

  /// Null when no timer of that tag is in the table.
  Slot* LiveSlot(int tag);
  /// Removes the timers of the pass that has just run which have fired their last or lost their owner, and hands their
  /// actions to `removed`. The rest of the table is not walked again.
  void RemoveSpent(std::span<const Ending> endings, std::vector<Action>& removed);

  /// In the order of the tags, which is that of Add. The timers sit in the slots themselves, as a busy battle adds and
  /// spends a dozen a frame. A removed timer leaves a hole, which Advance sweeps out once half the slots are holes, so
  /// that removing costs no more than finding.
  std::vector<Slot> _timers;
  size_t _holes = 0;
  int _tagCount = 1000;
  /// The lists of the last pass, emptied, for the next one to fill: a table that is advanced every frame then makes
  /// none. A pass that an action starts takes lists of its own.
  std::vector<Action> _spareActions;
  std::vector<Ending> _spareEndings;
};

}  // namespace velmarsk
