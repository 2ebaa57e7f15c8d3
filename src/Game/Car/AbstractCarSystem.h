#pragma once

#include "Engine/Base/Lifetime.h"

namespace velmarsk {

class CarManager;

/// One part of a car run, made by the manager when the run starts. A system overrides only the steps it needs.
class AbstractCarSystem : public Tracked {
 public:
  explicit AbstractCarSystem(CarManager& manager) : Manager(manager) {}
  ~AbstractCarSystem() override = default;
  AbstractCarSystem(const AbstractCarSystem&) = delete;
  AbstractCarSystem& operator=(const AbstractCarSystem&) = delete;

  virtual void Initialize() {}
  virtual void Release() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnUpdate100ms() {}
  virtual void OnUpdate1000ms() {}

  CarManager& Manager;
};

/// A system that nothing makes: the elements of a stage look after themselves.
class ElementSystem : public AbstractCarSystem {
 public:
  using AbstractCarSystem::AbstractCarSystem;
};

}  // namespace velmarsk
