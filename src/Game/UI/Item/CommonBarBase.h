#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Image;
class TextPlus;

/// A progress bar with a caption.
class CommonBarBase : public ComponentBase {
 public:
  Ref<Image> BgFrame;
  Ref<Image> Bar;
  Ref<TextPlus> Text;

  TEMPLATE_FIELDS(CommonBarBase, ComponentBase, BgFrame, Bar, Text)
};

}  // namespace velmarsk
