#pragma once

#include "Engine/Base/Lifetime.h"

namespace velmarsk {

class FightManager;

/// One part of the battle, which the manager creates when a battle starts and drives from its loop. A system overrides
/// only the steps it needs.
class IFightSystem : public Tracked {
 public:
  explicit IFightSystem(FightManager& manager) : Manager(manager) {}
  ~IFightSystem() override = default;
  IFightSystem(const IFightSystem&) = delete;
  IFightSystem& operator=(const IFightSystem&) = delete;

  virtual void Initialize() {}
  virtual void Release() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnUpdate100ms() {}
  virtual void OnUpdate1000ms() {}

  FightManager& Manager;
};

}  // namespace velmarsk
