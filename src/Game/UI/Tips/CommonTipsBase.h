#pragma once

#include "Game/Common/BaseUI.h"

namespace velmarsk {

class Animator;
class TextPlus;

/// A short message that shows and fades by itself.
class CommonTipsBase : public BaseUI {
 public:
  Ref<TextPlus> TipsText;
  OptionalRef<velmarsk::Animator> Animator;

  TEMPLATE_FIELDS(CommonTipsBase, BaseUI, TipsText, Animator)
};

}  // namespace velmarsk
