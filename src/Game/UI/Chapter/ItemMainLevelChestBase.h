#pragma once

#include "Game/Common/BaseUI.h"

namespace velmarsk {

class TextPlus;

/// One chest of the chapter reward track.
class ItemMainLevelChestBase : public BaseUI {
 public:
  /// Names the chapter, then lets the logic show the rest.
  void Init(int chapterId);

  Ref<TextPlus> _textChapter;
  /// The chest as it stands before and after its reward is claimed.
  Ref<GameObject> ChestShut;
  Ref<GameObject> ChestOpen;
  ActionOf<int> _init;

  TEMPLATE_FIELDS(ItemMainLevelChestBase, BaseUI, _textChapter, ChestShut, ChestOpen)
};

}  // namespace velmarsk
