#pragma once

#include <memory>

#include "Engine/Base/Ref.h"
#include "Game/Fight/FightConst.h"

namespace velmarsk {

class GameObject;
class ICharacter;

/// The model that a fence view may carry: the role's damage collider hands it their contacts.
class IFence : public std::enable_shared_from_this<IFence> {
 public:
  virtual ~IFence() = default;

  virtual void SetGameObject(Ref<GameObject> obj) { gameObject = obj; }
  virtual void OnUpdate() {}
  /// The role's damage collider met (`inSide`) or left the fence.
  virtual void BodyColliderTrigger(const std::shared_ptr<ICharacter>& /*target*/, bool /*inSide*/) {}
  virtual void BodyColliderKeepOnceTrigger(const std::shared_ptr<ICharacter>& target, bool inSide) = 0;
  virtual void BodyColliderKeepDmgTrigger(const std::shared_ptr<ICharacter>& target, bool inSide) = 0;

  FightConst::FenceType FenceType() const { return FightConst::FenceType::Normal; }

 protected:
  /// The actor in contact.
  std::weak_ptr<ICharacter> colliderTarget;
  /// Seconds until the next damage tick; keeps its remainder between contacts.
  float dmgTime = 0;
  Ref<GameObject> gameObject;
  bool isColliderKeepDamaging = false;
};

}  // namespace velmarsk
