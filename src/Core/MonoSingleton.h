#pragma once

#include <string>

#include "Engine/Scene/Scene.h"

namespace velmarsk {

/// Base of a manager that exists once and has to live on a scene object.
template <class T>
class MonoSingleton : public Component {
 public:
  /// The recorded one, else the first active one in the scene, else a new one. Throws when an object bears the class's
  /// name but not the component.
  static T& Instance() {
    if (!Current()) {
      Record().instance = Scene::Instance().FindComponent<T>();
    }
    if (!Current() && !Scene::Instance().Find(ObjectName())) {
      Init();
    }
    return *Current();
  }

  /// The recorded one, without searching or creating. For code that may run while the application quits.
  static Ref<T> Current() { return Record().instance; }

  /// Makes a new one on an object of its own, and records it.
  static void Init() { Record().instance = GameObject::Create(ObjectName())->template AddComponent<T>(); }

 protected:
  /// Runs on the recorded instance whenever one of its kind wakes.
  virtual void OnInit() {}

  void WhenWoken() override {
    if (!Current()) {
      Record().instance = Object().template GetComponent<T>();
    }
    static_cast<MonoSingleton&>(*Current()).OnInit();
  }

  void WhenDestroyed() override { Record().instance = nullptr; }

  /// For a manager that lasts the whole run; call it on starting. The first to ask moves to the top level and is
  /// kept across scenes. Any later one, such as a copy in a scene that is loaded again, is destroyed and gets false.
  bool ClaimTheRun() {
    if (std::exchange(Record().isInit, true)) {
      Object().Destroy();
      return false;
    }
    Object().SetParent(nullptr);
    Object().KeepAcrossScenes();
    return true;
  }

  static bool IsInit() { return Record().isInit; }

 private:
  struct State {
    Ref<T> instance;
    bool isInit = false;
  };

  static State& Record() { return Registry::Get<State>(); }
  static std::string ObjectName() { return std::string(BareTypeName<T>()); }

  TEMPLATE_FIELDS(MonoSingleton, Component, )
};

}  // namespace velmarsk
