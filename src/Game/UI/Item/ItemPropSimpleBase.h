#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Image;
class Text;

/// An item cell that is only a frame, an icon and a plain number.
class ItemPropSimpleBase : public ComponentBase {
 public:
  Ref<Image> BgFrameImage;
  Ref<Image> IconImage;
  Ref<Text> NumText;

  TEMPLATE_FIELDS(ItemPropSimpleBase, ComponentBase, BgFrameImage, IconImage, NumText)
};

}  // namespace velmarsk
