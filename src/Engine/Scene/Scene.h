#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Base/Registry.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

/// A scene load under way. Poll it, or `co_await load->Finished()`.
class SceneLoad {
 public:
  SceneLoad(std::string name, bool mayActivate) : _name(std::move(name)), _mayActivate(mayActivate) {}

  /// The scene is parsed, and only waits for leave to replace the current one.
  bool IsReady() const { return _ready; }
  void Activate() { _mayActivate = true; }
  /// The scene has replaced the old one and has woken. A load that failed, which is logged, is never done.
  bool IsDone() const { return _done; }
  bool HasFailed() const { return _failed; }
  /// Ends when the load is done or has failed. Keep the load alive meanwhile.
  Wait Finished() const {
    return Wait::Until([this] { return _done || _failed; });
  }

 private:
  friend class Scene;

  std::string _name;
  bool _mayActivate;
  bool _ready = false;
  bool _done = false;
  bool _failed = false;
};

/// Owns every live object and runs their hooks. One scene file is loaded at a time.
class Scene : public Singleton<Scene> {
 public:
  enum class Activation { WhenReady, OnRequest };

  Scene();

  /// Starts to load "Scenes/<name>". At the start of a later frame it replaces every object that is not kept across
  /// scenes. Loads finish in the order they were started.
  std::shared_ptr<SceneLoad> Load(std::string name, Activation activation = Activation::WhenReady);
  /// The scene loaded last; empty before the first.
  const std::string& Name() const { return _name; }

  /// The hidden object whose children are the top level.
  GameObject& Root() { return _root; }

  // Searches among the active objects, depth first.

  /// The first whose path ends in `pathTail`, which may be just a name.
  Ref<GameObject> Find(std::string_view pathTail);
  Ref<GameObject> FindWithTag(std::string_view tag);
  std::vector<Ref<GameObject>> FindAllWithTag(std::string_view tag);
  template <class T>
  Ref<T> FindComponent() {
    return _root.GetComponentInChildren<T>();
  }
  template <class T>
  std::vector<Ref<T>> FindComponents() {
    return _root.GetComponentsInChildren<T>();
  }

  // For the frame loop.
  void AdvanceLoads();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  void RunStarts();
  void NotifyFocus(bool hasFocus);
  void NotifyPause(bool paused);
  /// Sends the quit notice, then destroys every object.
  void Quit();
  void FreeDestroyed();

 private:
  friend class Cloner;
  friend class Component;
  friend class GameObject;

  /// Throws for a parent that has been destroyed: what was meant for it would stay at the top level for good.
  GameObject& ParentOrRoot(Ref<GameObject> parent) { return parent == Ref<GameObject>() ? _root : *parent; }
  void Schedule(Component& component);
  void FreeLater(std::unique_ptr<Tracked> destroyed);
  void DestroyAllButKept();
  void Replace(const std::string& name);
  void RunTick(Component::Tick tick, void (Component::*hook)());
  template <class Hook>
  void Notify(Hook hook);

  GameObject _root{""};
  std::string _name;
  std::deque<std::shared_ptr<SceneLoad>> _loads;
  std::vector<Ref<Component>> _awaitingStart;
  std::array<std::vector<Ref<Component>>, Component::kTickCount> _ticking;
  std::vector<std::unique_ptr<Tracked>> _destroyed;
};

}  // namespace velmarsk
