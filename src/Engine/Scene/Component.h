#pragma once

#include <memory>

#include <boost/describe.hpp>

#include "Engine/Base/Ref.h"
#include "Engine/Base/Routines.h"

/// Lists, once, the fields that a template may set and the methods that it may bind. Cloning copies exactly these
/// fields. Put it last in the class: `TEMPLATE_FIELDS(MailCellBase, ComponentBase, Title, UnreadDot, OnOpenClick)`.
#define TEMPLATE_FIELDS(Class, BaseClass, ...) BOOST_DESCRIBE_CLASS(Class, (BaseClass), (__VA_ARGS__), (), ())

namespace velmarsk {

class ComponentType;
class GameObject;

/// A piece of behaviour or appearance on a GameObject. Derive from it and override the hooks you need; what a hook
/// throws is logged, and the frame goes on.
class Component : public Tracked {
 public:
  GameObject& Object() const { return *_object; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy: the state between WhenEnabled and WhenDisabled.
  bool IsRunning() const { return _running; }

  /// Takes this component off its object.
  void Destroy();

  /// Starts a routine that ends when the object is deactivated or destroyed; on an inactive object it never begins.
  /// For one that should outlast deactivation, use `Routines::Start(this, ...)`.
  Lifetime StartRoutine(Task<> task);
  void StopAllRoutines() { _routineOwner.reset(); }

 protected:
  /// On joining its object, also one inside a template, and before any field is set.
  virtual void WhenAttached() {}
  /// Once, when the object is first active, enabled or not. Children wake before their parent.
  virtual void WhenWoken() {}
  virtual void WhenEnabled() {}
  /// Once, while running, before the first update.
  virtual void WhenStarted() {}
  /// Also just before WhenDestroyed. Parents hear of both before their children.
  virtual void WhenDisabled() {}
  /// Only for a component that has woken. Handles to the dying objects still work here.
  virtual void WhenDestroyed() {}

  virtual void WhenFocusChanged(bool /*hasFocus*/) {}
  virtual void WhenPauseChanged(bool /*paused*/) {}
  virtual void WhenQuitting() {}

 private:
  friend class ComponentType;
  friend class GameObject;
  friend class Scene;

  enum Tick { kFixedTick, kUpdateTick, kLateTick, kTickCount };
  enum class Stage { Asleep, Waking, Awake, Destroyed };

  // Override these like any hook. The defaults take the component off that tick's list, so that the thousands which
  // need no tick cost nothing; they are private because an override must not call them.
  virtual void FixedUpdate() { _wantsTick[kFixedTick] = false; }
  virtual void Update() { _wantsTick[kUpdateTick] = false; }
  virtual void LateUpdate() { _wantsTick[kLateTick] = false; }

  /// Runs whichever of wake, enable and disable is due.
  void CatchUp();
  void Retire();

  template <class Hook>
  void RunHook(Hook hook) {
    try {
      hook();
    } catch (const std::exception& error) {
      Report(error);
    }
  }
  void Report(const std::exception& error) const;

  GameObject* _object = nullptr;
  mutable const ComponentType* _type = nullptr;
  std::unique_ptr<Tracked> _routineOwner;
  Stage _stage = Stage::Asleep;
  bool _enabled = true;
  bool _running = false;
  bool _started = false;
  bool _wantsTick[kTickCount] = {true, true, true};
  bool _listedForTick[kTickCount] = {};

  BOOST_DESCRIBE_CLASS(Component, (), (_enabled, SetEnabled), (), ())
};

}  // namespace velmarsk
