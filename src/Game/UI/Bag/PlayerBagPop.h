#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Game/UI/Bag/PlayerBagPopBase.h"

namespace cfg {
struct Item;
}

namespace velmarsk {

class Template;

/// Lists the items of the chosen tab, and hosts the tooltip that their cells show.
class PlayerBagPop : public LogicOf<PlayerBagPopBase> {
 public:
  enum Tab { kUsable = 1, kOther = 2, kAll = 3 };

  void OnBase() override;
  void OnShow() override;
  void Close() override;

  void OnToggleClick(int tab);
  void OpenCommonPackUse(int itemId);

 private:
  std::vector<const cfg::Item*> ItemsOfTab() const;
  void AddCell(const cfg::Item& item);

  AssetPtr<Template> _itemPropRes;
  int _type = kUsable;
};

}  // namespace velmarsk
