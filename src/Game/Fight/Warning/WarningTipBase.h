#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

/// The view of a warning marker. It binds nothing.
class WarningTipBase : public ComponentBase {
  TEMPLATE_FIELDS(WarningTipBase, ComponentBase, )
};

}  // namespace velmarsk
