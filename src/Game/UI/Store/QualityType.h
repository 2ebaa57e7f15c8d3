#pragma once

#include <vector>

#include "Game/UI/Store/QualityTypeBase.h"

namespace velmarsk {

/// Fills a tier's items.
class QualityType : public LogicOf<QualityTypeBase> {
 public:
  void OnBase() override;
  void Init(const std::vector<ItemPropData>& data);
};

}  // namespace velmarsk
