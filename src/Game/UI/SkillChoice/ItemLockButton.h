#pragma once

#include "Game/UI/SkillChoice/ItemLockButtonBase.h"

namespace velmarsk {

/// Flips itself on a tap, then tells the choice window, which decides whether the card's offer follows.
class ItemLockButton : public LogicOf<ItemLockButtonBase> {
 public:
  void OnBase() override;

  void Init(bool isLock) { UpdateLockState(isLock); }
  void UpdateLockState(bool isLock);
  void SetActive(bool active);

  bool IsLock = false;

 private:
  void OnTap();
};

}  // namespace velmarsk
