#pragma once

#include <memory>
#include <string>

#include "Engine/Base/Ref.h"

namespace cfg {
struct BattleLevelEleMent;
}

namespace velmarsk {

class CircleCollider;
class DropElementBase;
class DropElementLogic;
class GameObject;
class IRole;

/// A pickup on the battlefield, from a row of TbBattleLevelEleMent. Once picked up it flies to the role, and when it
/// arrives its kind takes effect.
///
/// Its view's logic keeps it while it lies on the field; nothing else does.
class IDropItem : public std::enable_shared_from_this<IDropItem> {
 public:
  virtual ~IDropItem() = default;

  /// Picked up: the flight starts.
  virtual void Collect() = 0;
  /// It reached the role.
  virtual void CollectDone() = 0;
  /// The row's effect on the role, when it has one.
  virtual void PlayEffect();

  /// Switches its collider on and binds its view's logic, adding a view when there is none.
  void SetGameObject(Ref<GameObject> obj);
  const Ref<GameObject>& GetGameObject() const { return _gameObject; }
  void SetCollierEnable(bool enabled);
  /// Starts the view's pausable ticks.
  void AddUpdate();
  /// The battle's role, or null.
  std::shared_ptr<IRole> Character() const;
  /// The object back to its pool under ObjName.
  void Recycle();
  /// Destroys the object. The battle's own flow does not use it.
  void Release();
  /// Looked up on first use; null for a row that is gone.
  const cfg::BattleLevelEleMent* ElementData();

  int SpecId = 0;
  /// Picked up already.
  bool IsHasOwner = false;
  /// "Prefab/Fight/Element/" and the row's icon.
  std::string ObjName;
  Ref<DropElementLogic> DropLogic;

 protected:
  Ref<GameObject> _gameObject;
  Ref<CircleCollider> _collider2D;
  Ref<DropElementBase> _dropElementBase;
  const cfg::BattleLevelEleMent* _elementData = nullptr;
};

}  // namespace velmarsk
