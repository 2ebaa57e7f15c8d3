/*
 * Loads scenes, swaps them into the live tree and drives the hooks of its components. A load waits
 * in a queue until AdvanceLoads parses its file and, once it may activate, has Replace swap it in.
 * Schedule lists a component for its start hook and for the ticks it wants; RunTick empties the
 * start list before it walks a tick list. The lists hold references that are checked at each use,
 * since a hook may destroy what they name. What is handed to FreeLater stays in memory until
 * FreeDestroyed.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Base/Guard.h"
#include "Engine/Scene/Cloner.h"
#include "Engine/Scene/Template.h"

namespace velmarsk {
namespace {

AssetPtr<Template> SceneFile(const std::string& name) {
  return Assets::Require<Template>("Scenes/" + name);
}

}  // namespace

Scene::Scene() {
  _root._isSceneRoot = true;
  _root._activeInHierarchy = true;
}

std::shared_ptr<SceneLoad> Scene::Load(std::string name, Activation activation) {
  return _loads.emplace_back(std::make_shared<SceneLoad>(std::move(name), activation == Activation::WhenReady));
}

void Scene::AdvanceLoads() {
  if (_loads.empty()) {
    return;
  }
  // A copy of the pointer, not a reference into the queue: the load is still used after pop_front
  // has dropped the queue's own pointer.
  const std::shared_ptr<SceneLoad> load = _loads.front();
  // Only the front load advances, so one that waits for Activate holds back those behind it. The
  // file is asked for again on each call meanwhile, and a failure then still ends the load.
  load->_ready = Guard("loading a scene", [&] { SceneFile(load->_name); });
  load->_failed = !load->_ready;
  if (load->_failed) {
    _loads.pop_front();
  } else if (load->_mayActivate) {
    // Popped before Replace, so that an exception from there does not leave the load at the front
    // to be tried again.
    _loads.pop_front();
    Replace(load->_name);
    load->_done = true;
  }
}

void Scene::DestroyAllButKept() {
  // Destroy hooks may put more objects at the top level, and those belong to the old scene too.
  while (!std::ranges::all_of(_root._children, [](const auto& object) { return object->_keptAcrossScenes; })) {
    for (const Ref<GameObject> object : _root.Children()) {
      // A destroy hook earlier in this pass may have destroyed this object too, or hung it under
      // another one, whose fate it then shares.
      if (object && !object->_keptAcrossScenes && !object->Parent()) {
        object->Destroy();
      }
    }
  }
}

void Scene::Replace(const std::string& name) {
  RunStarts();  // A manager made between two frames has yet to ask to be kept.
  DestroyAllButKept();
  // Set between the two halves: destroy hooks still read the old name, wake hooks already the new
  // one.
  _name = name;

  // The whole scene is linked and marked active before anything wakes, so that wake hooks can search it.
  const std::unique_ptr<GameObject> copy = Cloner::Copy(SceneFile(name)->Root());
  std::vector<Component*> waking;
  for (const Ref<GameObject> object : copy->Children()) {
    // Only the children of the file's root move into the scene. The emptied root is freed on
    // return.
    _root.Adopt(object->Unlink());
    if (object->_activeSelf) {
      object->SpreadActivity(true, waking);
    }
  }
  std::ranges::for_each(waking, &Component::CatchUp);
}

Ref<GameObject> Scene::Find(std::string_view pathTail) {
  Ref<GameObject> found;
  _root.Walk(Inactive::Skip, [&](GameObject& object) {
    // Overwritten at each visit. The walk stops at the first match, so a walk that runs to its end
    // leaves null.
    found = &object != &_root && object.PathEndsWith(pathTail) ? &object : nullptr;
    return !found;
  });
  return found;
}

Ref<GameObject> Scene::FindWithTag(std::string_view tag) {
  // Walks all active objects even if the first one matches, so it costs as much as FindAllWithTag.
  const std::vector<Ref<GameObject>> tagged = FindAllWithTag(tag);
  return tagged.empty() ? nullptr : tagged.front();
}

std::vector<Ref<GameObject>> Scene::FindAllWithTag(std::string_view tag) {
  std::vector<Ref<GameObject>> tagged;
  _root.Walk(Inactive::Skip, [&](GameObject& object) {
    if (&object != &_root && object.Tag() == tag) {
      tagged.emplace_back(object);
    }
    return true;
  });
  return tagged;
}

// May be called again for the same component. The flag per tick keeps it from being listed, and so
// ticked, twice; a double entry in the start list is harmless because RunStarts checks `_started`.
void Scene::Schedule(Component& component) {
  if (!component._started) {
    _awaitingStart.emplace_back(component);
  }
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    if (component._wantsTick[tick] && !std::exchange(component._listedForTick[tick], true)) {
      _ticking.at(tick).emplace_back(component);
    }
  }
}

void Scene::RunStarts() {
  // A start hook may create objects, which start in this same pass.
  while (!_awaitingStart.empty()) {
    // The list is taken out first, because Schedule may append to it while the hooks run.
    for (const Ref<Component> waiting : std::exchange(_awaitingStart, {})) {
      Component* component = waiting.Get();
      // A component that is not running leaves the list unstarted and needs another Schedule to
      // get its start. The flag is set before the hook, so a nested pass cannot start it twice.
      if (component && component->_running && !std::exchange(component->_started, true)) {
        component->RunHook([&] { component->WhenStarted(); });
      }
    }
  }
}

void Scene::RunTick(Component::Tick tick, void (Component::*hook)()) {
  RunStarts();
  std::vector<Ref<Component>>& list = _ticking.at(tick);
  const size_t count = list.size();  // Components enabled during this pass wait for the next.
  for (size_t i = 0; i < count; ++i) {
    // Read by index each time, since a hook may add to the list and move its storage.
    Component* component = list[i].Get();
    if (component && component->_running && component->_started) {
      component->RunHook([&] { (component->*hook)(); });
    }
  }
  // Entries go only after the pass, so that indices hold during it. A component disabled and
  // enabled again by hooks of one pass still has its flag set, so Schedule adds no second entry
  // and this one stays. For one that is dropped the flag is cleared, so that Schedule can list it
  // anew.
  std::erase_if(list, [tick](const Ref<Component>& listed) {
    Component* component = listed.Get();
    if (!component) {
      return true;
    }
    component->_listedForTick[tick] = component->_running && component->_wantsTick[tick];
    return !component->_listedForTick[tick];
  });
}

void Scene::RunFixedUpdates() {
  RunTick(Component::kFixedTick, &Component::FixedUpdate);
}

void Scene::RunUpdates() {
  RunTick(Component::kUpdateTick, &Component::Update);
}

void Scene::RunLateUpdates() {
  RunTick(Component::kLateTick, &Component::LateUpdate);
}

// The references are gathered before the first hook runs: a component that a hook adds is not
// told, and one that a hook destroys or stops is passed over.
template <class Hook>
void Scene::Notify(Hook hook) {
  for (const Ref<Component> listed : FindComponents<Component>()) {
    if (Component* component = listed.Get(); component && component->_running) {
      component->RunHook([&] { hook(*component); });
    }
  }
}

void Scene::NotifyFocus(bool hasFocus) {
  Notify([hasFocus](Component& component) { component.WhenFocusChanged(hasFocus); });
}

void Scene::NotifyPause(bool paused) {
  Notify([paused](Component& component) { component.WhenPauseChanged(paused); });
}

void Scene::Quit() {
  Notify([](Component& component) { component.WhenQuitting(); });
  // The youngest go first: long-lived managers are still there for the hooks of what they serve.
  while (!_root._children.empty()) {
    _root._children.back()->Destroy();
  }
}

void Scene::FreeLater(std::unique_ptr<Tracked> destroyed) {
  _destroyed.push_back(std::move(destroyed));
}

void Scene::FreeDestroyed() {
  while (!_destroyed.empty()) {  // A destructor may destroy more.
    // The batch is moved out before it is destroyed, so destructors that call FreeLater add to a
    // fresh list, which the next round frees.
    std::exchange(_destroyed, {});
  }
}

}  // namespace velmarsk
