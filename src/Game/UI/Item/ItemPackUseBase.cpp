/*
 * Sets the selected number and its text together, so that they stay in step.
 */
#include "Game/UI/Item/ItemPackUseBase.h"

#include "Engine/UI/Text.h"

namespace velmarsk {

void ItemPackUseBase::SetCurSelectNum(int number) {
  _curSelectNum = number;
  _textNum->SetText(std::to_string(number));
}

}  // namespace velmarsk
