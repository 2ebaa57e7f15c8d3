#pragma once

#include "Game/UI/Equip/ItemEquipBase.h"

namespace velmarsk {

/// Gives an equipment icon the frame and badge of its piece's quality, and keeps its level and quality up to date.
class ItemEquip : public LogicOf<ItemEquipBase> {
 public:
  void OnBase() override;
  void OnAwake() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void Init(const EquipPtr& piece);
  void UpdateLevel(const EquipPtr& piece);
  void UpdateQuality(const EquipPtr& piece);

 private:
  bool IsShown(const EquipPtr& piece) const;
};

}  // namespace velmarsk
