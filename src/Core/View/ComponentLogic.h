#pragma once

#include "Engine/Base/Lifetime.h"

namespace velmarsk {

class ComponentBase;

/// The behaviour half of something on screen. Its view makes it on waking, owns it and passes its life cycle on:
/// OnBase, OnAwake and OnEnabled inside the instantiation, OnStart before the first frame, then, for a window, OnShow.
/// Derive from LogicOf rather than from this.
class ComponentLogic : public Tracked {
 public:
  ComponentBase& Base() const { return *_base; }

  /// Once, as soon as the view is known: the place to fill in the view's actions.
  virtual void OnBase() {}
  virtual void OnShow() {}
  virtual void OnAwake() {}
  /// The place to subscribe to events and to set the view's ticks, which every disable removes.
  virtual void OnEnabled() {}
  virtual void OnStart() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  /// The player wants the window closed.
  virtual void Close() {}

 protected:
  virtual void Bind(ComponentBase& view) { _base = &view; }

 private:
  friend class ComponentBase;
  ComponentBase* _base = nullptr;
};

/// A logic whose `_view` is a `TView`. `Parent` is for families of logics whose views derive from each other too.
template <class TView, class Parent = ComponentLogic>
class LogicOf : public Parent {
 public:
  using ViewType = TView;

  TView& View() const { return *_view; }

 protected:
  void Bind(ComponentBase& view) override {
    Parent::Bind(view);
    _view = &static_cast<TView&>(view);
  }

  /// Never null once OnBase runs, and never dangling: the view owns the logic.
  TView* _view = nullptr;
};

}  // namespace velmarsk
