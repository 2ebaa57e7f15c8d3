#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Text;

/// A floating number: its text, and the burst behind a critical hit.
class FightTipBase : public ComponentBase {
 public:
  Ref<Text> numberText;
  Ref<GameObject> bg;

  TEMPLATE_FIELDS(FightTipBase, ComponentBase, numberText, bg)
};

}  // namespace velmarsk
