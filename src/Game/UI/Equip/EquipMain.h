#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Template.h"
#include "Game/UI/Equip/EquipData.h"
#include "Game/UI/Equip/EquipMainBase.h"

namespace velmarsk {

class ItemEquipBase;

/// Fills the equipment tab from the equipment model, and keeps it in step with the model's events while it shows.
/// The grid keeps its icons and reuses them by position.
class EquipMain : public LogicOf<EquipMainBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void Init();
  void UpdateMain();
  void ResetTextAttack();
  void ResetTextHp();
  void UpdateWearing(int part);
  void UpdateWearingAll();
  void UpdateWearingLevel(const EquipPtr& piece);
  void UpdateMergeRedPoint();
  void UpdateDrawing();
  void UpdateEquipMaterial();
  void UpdateEquipView();
  void RefreshLayout();
  void OnQualitySortClick();
  void OnLevelSortClick();
  void OnTypeSortClick();

  /// The slot of a part, from 1.
  Ref<GameObject> SlotOf(int part) const;
  /// Whether the piece beats what its part wears, or the part wears nothing.
  static bool IsBetterThanWorn(const EquipData& piece);

 private:
  /// Shows exactly one of the sort button's looks.
  void ShowSortLook(Ref<GameObject> look);
  /// Shows the held items of a type, with their amounts, and the title when there are any.
  void FillItems(int itemType, Ref<GameObject> content, Ref<GameObject> title);
  void ShowInGrid(ItemEquipBase& icon, const EquipPtr& piece);
  void OnItemChange(int itemId);

  bool _isInit = false;
  AssetPtr<Template> _itemEquipRes;
  AssetPtr<Template> _itemPropRes;
};

}  // namespace velmarsk
