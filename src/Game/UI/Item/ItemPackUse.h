#pragma once

#include "Game/UI/Item/ItemPackUseBase.h"

namespace velmarsk {

/// Moves packs between the window's remainder and one choice.
class ItemPackUse : public LogicOf<ItemPackUseBase> {
 public:
  void OnBase() override;

 private:
  void Init(int itemId, bool isOpenInBag);
  void Add();
  void Reduce();
};

}  // namespace velmarsk
