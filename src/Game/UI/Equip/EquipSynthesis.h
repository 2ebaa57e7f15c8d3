#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Template.h"
#include "Game/UI/Equip/EquipData.h"
#include "Game/UI/Equip/EquipSynthesisBase.h"

namespace velmarsk {

class Arguments;
class ItemPropBase;

/// Lets the player choose a main piece and its materials, and hands the merge to the result window, which sends it.
/// Every merge reply starts the screen over.
class EquipSynthesis : public LogicOf<EquipSynthesisBase> {
 public:
  void OnBase() override;
  void OnShow() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Close() override;

  /// Back to the list of all parts, with nothing chosen.
  void OnCancelClick();
  void OnSelectFilterClick(int part);
  void OnSelectConflateClick(const EquipPtr& main);
  void UpdateEquipContent(const EquipPtr& main);
  /// `cell` is the list's cell that offers the material.
  void OnSelectMaterialClick(const EquipPtr& piece, Ref<GameObject> cell);
  void OnSelectMaterialClick(int itemId, Ref<GameObject> cell);
  /// Takes back what the list's cell gave.
  void OnRemoveMaterialClick(Ref<GameObject> cell);
  /// Empties a filled slot, counted from 0; the second material moves up into the first slot.
  void OnRemoveSlotMaterial(int slot);
  /// [position of the list's cell, its piece or item id]: gives that cell its picking click back.
  void SetItemCancel(const Arguments& extraData);
  /// The pieces that can be merged, then the others, each in the list's order.
  std::vector<EquipPtr> SortByMerge() const;
  void InitOneTouchCompoundData();
  void OnConflateClick();
  void OnOneTouchClick();
  void AfterCompound();

  const std::vector<EquipPtr>& CurEquipMaterial() const { return _curEquipMaterial; }
  const std::vector<int>& CurItemMaterial() const { return _curItemMaterial; }
  const std::vector<EquipPtr>& CurUpQualityEquip() const { return _curUpQualityEquip; }
  int CostNum() const { return _costNum; }
  int SelectedMaterialNum() const { return _curSelectedMaterailNum; }

 private:
  /// A material in a slot, and the list's cell it came from.
  struct Picked {
    Ref<GameObject> cell;
    EquipPtr piece;
    int itemId = 0;
  };

  std::vector<Ref<ItemEquipBase>> Slots() const;
  void ShowSlots();
  /// An empty material slot shows, greyed, the piece or picture that it wants.
  void ShowMaterialWanted(ItemEquipBase& slot) const;
  void Pick(Picked picked);
  /// The item cell that shows a list cell's tick: its own, or that of its equipment icon.
  static Ref<ItemPropBase> TickCellOf(Ref<GameObject> cell);
  void SetPickable(Ref<GameObject> cell, bool pickable);
  /// Lets every list cell that is not ticked be tapped while a slot is free.
  void EnableList(bool enabled);
  void ShowOneTouchButton();
  void SyncMaterialLists();
  /// Cells of the material list, from the templates.
  Ref<ItemEquipBase> AddIcon(const EquipPtr& piece);
  Ref<ItemPropBase> AddItemCell(int itemId, int count);

  std::vector<EquipPtr> _curEquipMaterial;
  std::vector<int> _curItemMaterial;
  std::vector<EquipPtr> _curUpQualityEquip;
  int _costNum = 0;
  int _curSelectedMaterailNum = 0;
  int _filteRule = 0;

  std::vector<Picked> _picked;
  /// What each list cell gives when picked: its piece, or its item id.
  std::vector<Picked> _offers;
  AssetPtr<Template> _itemEquipRes;
  AssetPtr<Template> _itemPropRes;
};

}  // namespace velmarsk
