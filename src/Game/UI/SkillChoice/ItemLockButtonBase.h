#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Image;

/// The lock toggle under an offered skill card: one of its two pictures shows.
class ItemLockButtonBase : public ComponentBase {
 public:
  void OnTap() { OnTapAction(); }

  Ref<Image> ImageLock;
  Ref<Image> ImageUnLock;
  Action OnTapAction;

  TEMPLATE_FIELDS(ItemLockButtonBase, ComponentBase, ImageLock, ImageUnLock, OnTap)
};

}  // namespace velmarsk
