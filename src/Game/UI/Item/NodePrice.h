#pragma once

#include <string>

#include "Game/UI/Item/NodePriceBase.h"

namespace velmarsk {

/// Shows a cost, in red while the player owns less.
class NodePrice : public LogicOf<NodePriceBase> {
 public:
  static std::string PriceText(std::string_view price, bool isAffordable);

  void OnBase() override;
  void OnAwake() override;

 private:
  void Init(int type);
};

}  // namespace velmarsk
