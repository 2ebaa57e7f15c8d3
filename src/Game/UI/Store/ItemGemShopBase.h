#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Image;
class Text;
class TextPlus;

/// One diamond pack of the gem shop, sold through the app store, with the bonus of its first purchases.
class ItemGemShopBase : public ComponentBase {
 public:
  void OnButtonClick() { OnClick(); }

  /// The pack in TbExchange; set in the template.
  int ExchangeId = 0;
  Ref<Text> NumText;
  Ref<TextPlus> NameText;
  Ref<Text> PriceText;
  Ref<Image> IconImage;
  Ref<GameObject> DoubleNode;
  Ref<Text> DoublePlusNumText;
  Ref<Image> DoubleIconImage;
  Action OnClick;

  TEMPLATE_FIELDS(ItemGemShopBase, ComponentBase, ExchangeId, NumText, NameText, PriceText, IconImage, DoubleNode,
                  DoublePlusNumText, DoubleIconImage, OnButtonClick)
};

/// The gem shop's section. Its cells read the exchange table, not the server's pack list.
class StoreGemShopBase : public ComponentBase {
 public:
  /// The server's gem packs, which the cells do not need.
  void Init(const std::vector<struct PayGiftPack>& /*packs*/) const {}

  std::vector<Ref<ItemGemShopBase>> Items;

  TEMPLATE_FIELDS(StoreGemShopBase, ComponentBase, Items)
};

}  // namespace velmarsk
