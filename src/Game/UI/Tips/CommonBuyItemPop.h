#pragma once

#include "Game/UI/Tips/CommonBuyItemPopBase.h"

namespace velmarsk {

/// Fills the buy dialog from its parameters: the title, the goods as ItemPropData, the cost, and the cancel and confirm
/// Actions. The goods and the actions may be null.
class CommonBuyItemPop : public LogicOf<CommonBuyItemPopBase> {
 public:
  void OnBase() override;
  void OnShow() override;
  void Close() override;
};

}  // namespace velmarsk
