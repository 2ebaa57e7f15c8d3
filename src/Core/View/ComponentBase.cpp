/*
 * Creates a view's logic when the view wakes, forwards life cycle hooks to it and keeps the view's
 * five tick actions in step with MonoManager's lists. The setters all go through Replace, and
 * RemoveUpdate clears the five by setting null, on disable and again on destruction.
 */
#include "Core/View/ComponentBase.h"

#include "Core/Frame/MonoManager.h"
#include "Core/View/PrefabBase.h"

namespace velmarsk {
namespace {

using ListChange = void (TickLists::*)(const Action&);

void Replace(Action& stored, Action action, ListChange remove, ListChange add) {
  // The old action must leave its list before it is overwritten, since `stored` is what tells the
  // list which one to remove.
  if (stored) {
    (MonoManager::Instance().*remove)(stored);
  }
  stored = std::move(action);
  if (stored) {
    (MonoManager::Instance().*add)(stored);
  }
}

}  // namespace

void ComponentBase::SetOnUpdateAction(Action action) {
  Replace(_onUpdate, std::move(action), &TickLists::RemoveUpdateAction, &TickLists::AddUpdateAction);
}

void ComponentBase::SetOnFixedUpdateAction(Action action) {
  Replace(_onFixedUpdate, std::move(action), &TickLists::RemoveFixedUpdateAction, &TickLists::AddFixedUpdateAction);
}

void ComponentBase::SetOnLateUpdateAction(Action action) {
  Replace(_onLateUpdate, std::move(action), &TickLists::RemoveLateUpdateAction, &TickLists::AddLateUpdateAction);
}

void ComponentBase::SetOnUpdate100ms(Action action) {
  Replace(_onUpdate100MS, std::move(action), &TickLists::RemoveUpdate100msAction, &TickLists::AddUpdate100msAction);
}

void ComponentBase::SetOnUpdate1000MS(Action action) {
  Replace(_onUpdate1000MS, std::move(action), &TickLists::RemoveUpdate1000msAction, &TickLists::AddUpdate1000msAction);
}

void ComponentBase::RemoveUpdate() {
  SetOnUpdate1000MS(nullptr);
  SetOnUpdate100ms(nullptr);
  SetOnFixedUpdateAction(nullptr);
  SetOnUpdateAction(nullptr);
  SetOnLateUpdateAction(nullptr);
}

void ComponentBase::Tell(void (ComponentLogic::*hook)()) const {
  if (_uiLogic && _uiLogic->IsAlive()) {
    (*_uiLogic.*hook)();
  }
}

void ComponentBase::WhenWoken() {
  // `typeid(*this)` gives the object's most derived class, not ComponentBase. Bind must come
  // before OnBase, which may already use the view.
  if (const PrefabBase::LogicFactory makeLogic = PrefabBase::Get(typeid(*this))) {
    _uiLogic = makeLogic();
    _uiLogic->Bind(*this);
    _uiLogic->OnBase();
  }
  OnAwake();
}

void ComponentBase::WhenDisabled() {
  RemoveUpdate();
  OnDisabled();
}

void ComponentBase::WhenDestroyed() {
  RemoveUpdate();
  // Whatever the hook does, the logic's callbacks must end with the view.
  Guard(Object().Name(), [this] { OnDestroyed(); });
  // Comes after OnDestroyed, because Tell skips a logic that is no longer alive.
  if (_uiLogic) {
    _uiLogic->Expire();
  }
}

}  // namespace velmarsk
