#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Image;

/// One card of the chapter list.
class ItemMainLevelSelectBase : public ComponentBase {
 public:
  /// All that shows of the card.
  Ref<GameObject> Base;
  Ref<Image> ImageMisson;
  /// The same picture in a dark tint, which lies over a locked chapter's.
  Ref<Image> ImageMissonMask;
  Ref<GameObject> ImageMissonLock;

  TEMPLATE_FIELDS(ItemMainLevelSelectBase, ComponentBase, Base, ImageMisson, ImageMissonMask, ImageMissonLock)
};

}  // namespace velmarsk
