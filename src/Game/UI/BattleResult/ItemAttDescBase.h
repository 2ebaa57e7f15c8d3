#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Image;
class TextPlus;

/// One row of the role's attributes: its icon, its name and its value.
class ItemAttDescBase : public ComponentBase {
 public:
  Ref<Image> ImgAtt;
  Ref<TextPlus> TxtAttName;
  Ref<TextPlus> TxtAttValue;

  TEMPLATE_FIELDS(ItemAttDescBase, ComponentBase, ImgAtt, TxtAttName, TxtAttValue)
};

}  // namespace velmarsk
