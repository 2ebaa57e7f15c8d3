#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class TextPlus;

/// A row that names a chapter of the reward track.
class MainLevelRewardCellBase : public ComponentBase {
 public:
  void Init(int chapterId) { _init(chapterId); }

  Ref<TextPlus> _textChapter;
  ActionOf<int> _init;

  TEMPLATE_FIELDS(MainLevelRewardCellBase, ComponentBase, _textChapter)
};

class MainLevelRewardCell : public LogicOf<MainLevelRewardCellBase> {
 public:
  void OnBase() override;
  void Init(int chapterId);
};

}  // namespace velmarsk
