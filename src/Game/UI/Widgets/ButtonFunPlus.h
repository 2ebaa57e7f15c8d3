#pragma once

#include "Engine/Base/Action.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvents.h"

namespace velmarsk {

/// A button that is held rather than clicked: it reports the press and the release.
class ButtonFunPlus : public Component, public PressHandler {
 public:
  void AddListener(const Action& downAction, const Action& upAction) {
    OnDownAction += downAction;
    OnUpAction += upAction;
  }

  void OnDown() { OnDownAction(); }
  void OnUp() { OnUpAction(); }
  void OnPointerDown(const PointerEvent&) override { OnDown(); }
  void OnPointerUp(const PointerEvent&) override { OnUp(); }

  Action OnDownAction;
  Action OnUpAction;

  TEMPLATE_FIELDS(ButtonFunPlus, Component, OnDown, OnUp)
};

}  // namespace velmarsk
