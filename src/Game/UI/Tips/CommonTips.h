#pragma once

#include "Game/UI/Tips/CommonTipsBase.h"

namespace velmarsk {

/// Shows the text whose key is the window's parameter, for the length of the view's clip.
class CommonTips : public LogicOf<CommonTipsBase> {
 public:
  void OnShow() override;

 private:
  Task<> CloseAfterClip();
};

}  // namespace velmarsk
