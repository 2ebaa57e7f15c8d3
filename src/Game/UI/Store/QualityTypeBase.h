#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Core/View/ComponentBase.h"
#include "Game/UI/Item/ItemPropBase.h"

namespace velmarsk {

class TextPlus;

/// One tier of a chest's odds: its name, its chance, the mark of top-grade equipment and the items it can give.
class QualityTypeBase : public ComponentBase {
 public:
  void Init(const std::vector<ItemPropData>& data, std::string_view titleKey, std::string_view descKey,
            std::string_view desc, bool pro);

  /// Kept hidden; each item is a copy.
  Ref<ItemPropBase> ItemPrefab;
  Ref<GameObject> Content;
  Ref<GameObject> Icon_Pro;
  Ref<TextPlus> Title;
  Ref<TextPlus> Desc;
  ActionOf<const std::vector<ItemPropData>&> OnInit;

  TEMPLATE_FIELDS(QualityTypeBase, ComponentBase, ItemPrefab, Content, Icon_Pro, Title, Desc)
};

}  // namespace velmarsk
