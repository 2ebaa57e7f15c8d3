#pragma once

#include <string>

#include "Game/UI/Item/ItemPropBase.h"

namespace cfg {
struct Item;
}

namespace velmarsk {

/// Fills an item cell from the tables, and answers the taps that its window leaves to it.
class ItemProp : public LogicOf<ItemPropBase> {
 public:
  void OnBase() override;
  void OnAwake() override;
  void OnEnabled() override;
  void OnDisabled() override;

  /// An id without a row hides the cell until it is given a better one.
  void UpdateView(int itemId, int count);
  /// Opens the details of a piece of equipment. For anything else it toggles the tooltip, where a window has made one.
  void ShowItemDesc();

 private:
  void ShowItem(const cfg::Item& item);
  void ShowEquipment(const cfg::Item& item);
  void PreviewPack();
  void ToggleTooltip();
  void OnItemChange(int itemId);

  std::string _name;
  std::string _desc;
  bool _isSkipped = false;
};

}  // namespace velmarsk
