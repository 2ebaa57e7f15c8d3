#pragma once

#include "Game/UI/Guide/ChapterOpenPopBase.h"

namespace velmarsk {

/// Shows the name, picture and description of the chapter of its parameter 0.
class ChapterOpenPop : public LogicOf<ChapterOpenPopBase> {
 public:
  void OnShow() override;
  void Close() override;

  void Init(int chapterId);
};

}  // namespace velmarsk
