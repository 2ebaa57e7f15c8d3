#pragma once

#include "Engine/Base/Action.h"
#include "Engine/Base/IndexedAction.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {

/// The five lists that the frame driver runs, as MonoManager and MonoController both offer them. A change made while a
/// list runs shows in its next run. Without focus only the fixed list runs.
class TickLists {
 public:
  // These three lists ignore a callback that they already hold.
  void AddUpdateAction(const Action& action) { AddOnce(Lists().updateAction, action); }
  void AddLateUpdateAction(const Action& action) { AddOnce(Lists().lateUpdateAction, action); }
  void AddFixedUpdateAction(const Action& action) { AddOnce(Lists().fixedUpdateAction, action); }
  // These two run a callback as often as it was added. They count scaled time.
  void AddUpdate100msAction(const Action& action) { Lists().onUpdate100msAction += action; }
  void AddUpdate1000msAction(const Action& action) { Lists().onUpdate1000msAction += action; }

  void RemoveUpdateAction(const Action& action) { Lists().updateAction -= action; }
  void RemoveLateUpdateAction(const Action& action) { Lists().lateUpdateAction -= action; }
  void RemoveFixedUpdateAction(const Action& action) { Lists().fixedUpdateAction -= action; }
  void RemoveUpdate100msAction(const Action& action) { Lists().onUpdate100msAction -= action; }
  void RemoveUpdate1000msAction(const Action& action) { Lists().onUpdate1000msAction -= action; }

  bool ContainsUpdateAction(const Action& action) const { return Lists().updateAction.Contains(action); }
  bool ContainsLateUpdateAction(const Action& action) const { return Lists().lateUpdateAction.Contains(action); }
  bool ContainsFixedUpdateAction(const Action& action) const { return Lists().fixedUpdateAction.Contains(action); }

  /// Runs `action` once, after a fixed step of a later frame.
  void ScheduleActionForNextFrame(Action action);

 protected:
  /// Kept apart from the driver's object, so that views can still leave them while the application quits.
  /// Hundreds of objects join and leave these every frame, as shots are fired and recycled.
  struct State {
    IndexedAction updateAction;
    IndexedAction fixedUpdateAction;
    IndexedAction lateUpdateAction;
    IndexedAction onUpdate100msAction;
    IndexedAction onUpdate1000msAction;
  };

  ~TickLists() = default;
  static State& Lists() { return Registry::Get<State>(); }

 private:
  static void AddOnce(IndexedAction& list, const Action& action);
};

}  // namespace velmarsk
