#pragma once

#include "Game/UI/Equip/EquipData.h"
#include "Game/UI/Equip/MainUIEquipRedPointBase.h"

namespace velmarsk {

enum class FunctionType;

/// Lights the equipment tab while the feature is open and something can be done there: a worn piece can be upgraded,
/// an owned piece beats what its part wears, or a merge can be paid.
class MainUIEquipRedPoint : public LogicOf<MainUIEquipRedPointBase> {
 public:
  /// Whether the tab should show its point now.
  static bool IsShown();

  void OnBase() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void UpdateRedPoint();
  void UpdateRedPointOfType(const FunctionType& type);
  void UpdateRedPointForWearing(int /*part*/) { UpdateRedPoint(); }
  void UpdateRedPointForLevelAndQualityChange(const EquipPtr& /*piece*/) { UpdateRedPoint(); }
  void UpdateWearingLevelUpRedPoint(int /*itemId*/) { UpdateRedPoint(); }
};

}  // namespace velmarsk
