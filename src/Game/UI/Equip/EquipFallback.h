#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Template.h"
#include "Game/UI/Equip/EquipData.h"
#include "Game/UI/Equip/EquipFallbackBase.h"

namespace velmarsk {

/// Previews the two reverts of a piece and sends the one chosen. The server's reply shows what came back.
class EquipFallback : public LogicOf<EquipFallbackBase> {
 public:
  static constexpr int kLevel = 1;
  static constexpr int kQuality = 2;

  void OnBase() override;
  void OnShow() override;
  void Close() override;

  void OnToggleClick(int type);
  void OnButtonClick();

  int Type() const { return _type; }

 private:
  void ShowLevelRevert();
  void ShowQualityRevert();
  /// The material and gold that the levels above 1 cost.
  void AddLevelRefund();
  void AddCell(int itemId, int count);
  /// Shows the button that can be pressed, or its grey twin, with the label of the revert.
  void ShowButton(bool canRevert);

  EquipPtr _data;
  int _type = kQuality;
  AssetPtr<Template> _itemPropRes;
};

}  // namespace velmarsk
