#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Image;
class Text;
class TextPlus;

/// One offer of the gold shop: an amount of gold, and whether it is free, for an ad or for diamonds now.
class ItemGoldShopBase : public ComponentBase {
 public:
  void OnClick() { OnClickAction(); }

  Ref<Text> NumText;
  Ref<Image> Icon;
  Ref<TextPlus> NameText;
  Ref<GameObject> FreeNode;
  Ref<GameObject> AdNode;
  Ref<TextPlus> AdText;
  Ref<GameObject> PriceNode;
  Ref<Text> PriceText;
  Action OnClickAction;

  TEMPLATE_FIELDS(ItemGoldShopBase, ComponentBase, NumText, Icon, NameText, FreeNode, AdNode, AdText, PriceNode,
                  PriceText, OnClick)
};

/// The gold shop's section; its cells take the rows of TbShopGold in order.
class StoreGoldShopBase : public ComponentBase {
 public:
  std::vector<Ref<ItemGoldShopBase>> Items;

  TEMPLATE_FIELDS(StoreGoldShopBase, ComponentBase, Items)
};

}  // namespace velmarsk
