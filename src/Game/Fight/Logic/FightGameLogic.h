#pragma once

#include <memory>

#include "Core/View/ComponentLogic.h"

namespace velmarsk {

class ICharacter;
class IDropItem;
class IFence;

/// Base of the logic of every battle object: it leads from a collider that a query found back to the model behind it.
class FightGameLogic : public ComponentLogic {
 public:
  virtual std::shared_ptr<ICharacter> GetCharacter() const = 0;
  virtual std::shared_ptr<IDropItem> GetDropItem() const { return nullptr; }
  virtual std::shared_ptr<IFence> GetFence() const { return nullptr; }
};

}  // namespace velmarsk
