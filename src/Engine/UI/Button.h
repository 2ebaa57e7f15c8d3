#pragma once

#include "Engine/Scene/Signal.h"
#include "Engine/UI/Control.h"

namespace velmarsk {

/// Raises `onClick` when a graphic on or below its object is tapped.
class Button : public Control {
 public:
  void Click() override { onClick.Raise(); }

  Signal<> onClick;

  TEMPLATE_FIELDS(Button, Control, onClick)
};

}  // namespace velmarsk
