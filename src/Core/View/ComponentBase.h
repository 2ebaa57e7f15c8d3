#pragma once

#include <memory>

#include "Core/View/ComponentLogic.h"
#include "Engine/Base/Action.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

/// The view half of something on screen: the references and click methods that its template binds. On waking it makes
/// the logic that PrefabBase has for its exact class, if any.
class ComponentBase : public Component {
 public:
  /// Empty until the view has woken, and when its logic is no `TLogic`.
  template <class TLogic = ComponentLogic>
  Ref<TLogic> UILogic() const {
    return dynamic_cast<TLogic*>(_uiLogic.get());
  }

  // Ticks from the frame driver. Setting one replaces the one before; every disable removes all five for good.
  const Action& OnUpdateAction() const { return _onUpdate; }
  const Action& OnFixedUpdateAction() const { return _onFixedUpdate; }
  const Action& OnLateUpdateAction() const { return _onLateUpdate; }
  const Action& OnUpdate100ms() const { return _onUpdate100MS; }
  const Action& OnUpdate1000MS() const { return _onUpdate1000MS; }
  void SetOnUpdateAction(Action action);
  void SetOnFixedUpdateAction(Action action);
  void SetOnLateUpdateAction(Action action);
  void SetOnUpdate100ms(Action action);
  void SetOnUpdate1000MS(Action action);
  void RemoveUpdate();

  Lifetime StartCoroutineWithCallBack(Task<> routine) { return StartRoutine(std::move(routine)); }
  void StopCoroutineWithCallBack(Lifetime routine) { Routines::Stop(routine); }

  virtual Vec3 Position() const { return Object().Position(); }
  virtual void SetPosition(Vec3 position) { Object().SetPosition(position); }
  virtual Vec3 LocalScale() const { return Object().LocalScale(); }
  virtual void SetLocalScale(Vec3 scale) { Object().SetLocalScale(scale); }
  /// In degrees.
  virtual float Rotation() const { return Object().Rotation(); }
  virtual void SetRotation(float degrees) { Object().SetRotation(degrees); }
  /// Reads the state in the hierarchy, but writes the object's own.
  virtual bool Active() const { return Object().IsActiveInHierarchy(); }
  virtual void SetActive(bool active) { Object().SetActive(active); }
  /// The way the object faces in the plane.
  virtual Vec2 Foward() const { return Object().Right(); }
  virtual void SetFoward(Vec2 direction) { Object().SetRotation(AngleOf(direction)); }

 protected:
  // These pass the life cycle on to the logic. An override calls the base first.
  virtual void OnAwake() { Tell(&ComponentLogic::OnAwake); }
  virtual void OnEnabled() { Tell(&ComponentLogic::OnEnabled); }
  virtual void OnStart() { Tell(&ComponentLogic::OnStart); }
  virtual void OnDisabled() { Tell(&ComponentLogic::OnDisabled); }
  virtual void OnDestroyed() { Tell(&ComponentLogic::OnDestroyed); }

  void Tell(void (ComponentLogic::*hook)()) const;

  void WhenWoken() final;
  void WhenEnabled() override { OnEnabled(); }
  void WhenStarted() override { OnStart(); }
  void WhenDisabled() override;
  void WhenDestroyed() override;

 private:
  std::unique_ptr<ComponentLogic> _uiLogic;
  Action _onUpdate;
  Action _onFixedUpdate;
  Action _onLateUpdate;
  Action _onUpdate100MS;
  Action _onUpdate1000MS;

  TEMPLATE_FIELDS(ComponentBase, Component, )
};

}  // namespace velmarsk
