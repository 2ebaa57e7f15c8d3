#pragma once

#include <memory>

#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"

namespace velmarsk {

class GameObject;
class IDropItem;

/// Makes pickups from rows of TbBattleLevelEleMent. Reached through Factory::GetDropElementFactory.
class IDropElementFactory {
 public:
  virtual ~IDropElementFactory() = default;

  /// The kind of the row's Trigger at `spawnPosition`; null for an id of 0 or less, a missing row, a kind without a
  /// class, or no object. Skill chests and slot tokens raise InitGuideDropItem with their object.
  virtual std::shared_ptr<IDropItem> CreateDropItem(int specId, Vec3 spawnPosition) = 0;
  /// From the pool of "Prefab/Fight/Element/" and the row's icon, else a new copy, at `position`; empty for none.
  virtual Ref<GameObject> InitItemGameObject(int specId, Vec3 position) = 0;
};

class DropElementFactory final : public IDropElementFactory {
 public:
  std::shared_ptr<IDropItem> CreateDropItem(int specId, Vec3 spawnPosition) override;
  Ref<GameObject> InitItemGameObject(int specId, Vec3 position) override;
  /// Null: the factory makes no experience pickup.
  std::shared_ptr<IDropItem> CreateExpItem(int specId, Vec3 spawnPosition);
};

}  // namespace velmarsk
