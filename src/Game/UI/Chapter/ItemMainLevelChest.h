#pragma once

#include "Game/UI/Chapter/ItemMainLevelChestBase.h"

namespace velmarsk {

/// Shows a chapter's chest shut, or open once its reward has been claimed.
class ItemMainLevelChest : public LogicOf<ItemMainLevelChestBase> {
 public:
  void OnBase() override;
  void Init(int chapterId);
};

}  // namespace velmarsk
