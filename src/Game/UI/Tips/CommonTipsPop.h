#pragma once

#include "Game/UI/Tips/CommonTipsPopBase.h"

namespace velmarsk {

/// Fills the dialog from its parameters: a CommonTipsType; the keys of the title, the text, and the cancel and confirm
/// labels; then the cancel and confirm Actions, which a Normal dialog may leave out together.
class CommonTipsPop : public LogicOf<CommonTipsPopBase> {
 public:
  void OnBase() override;
  void OnShow() override;
  void Close() override;
};

}  // namespace velmarsk
