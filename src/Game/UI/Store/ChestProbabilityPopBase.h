#pragma once

#include "Game/Common/BaseUI.h"

namespace velmarsk {

class QualityTypeBase;

/// The odds of one store chest, a row a tier.
class ChestProbabilityPopBase : public BaseUI {
 public:
  /// Kept hidden; each tier is a copy.
  Ref<QualityTypeBase> ItemPrefab;
  Ref<GameObject> Content;

  TEMPLATE_FIELDS(ChestProbabilityPopBase, BaseUI, ItemPrefab, Content)
};

}  // namespace velmarsk
