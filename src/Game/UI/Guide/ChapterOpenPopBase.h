#pragma once

#include "Game/Common/BaseUI.h"

namespace velmarsk {

class Image;
class TextPlus;

/// The view of the window that announces a newly opened chapter.
class ChapterOpenPopBase : public BaseUI {
 public:
  Ref<TextPlus> ChapterName;
  Ref<TextPlus> ChapterDesc;
  Ref<Image> ChapterImage;

  TEMPLATE_FIELDS(ChapterOpenPopBase, BaseUI, ChapterName, ChapterDesc, ChapterImage)
};

}  // namespace velmarsk
