#pragma once

#include "Engine/Scene/Signal.h"
#include "Engine/UI/Control.h"

namespace velmarsk {

/// Lets only one of the toggles below its object be on.
class ToggleGroup : public Component {
 public:
  /// Otherwise the one that is on stays on when it is tapped.
  bool allowNone = false;

  TEMPLATE_FIELDS(ToggleGroup, Component, allowNone)
};

/// A switch that each tap flips.
class Toggle : public Control {
 public:
  bool IsOn() const { return _isOn; }
  /// If that is a change, raises `onChanged`, after the toggle of its group that goes off has raised its own.
  void SetOn(bool on);
  void Click() override { SetOn(!_isOn); }

  /// The nearest one above, if that is enabled.
  Ref<ToggleGroup> Group() const;

  Signal<bool> onChanged;

 protected:
  void WhenWoken() override { ShowState(); }

 private:
  std::vector<Ref<Toggle>> OthersThatAreOn() const;
  void ShowState() const;

  bool _isOn = false;
  /// Shown only while on, and only while off.
  OptionalRef<GameObject> _onLook;
  OptionalRef<GameObject> _offLook;

  TEMPLATE_FIELDS(Toggle, Control, _isOn, _onLook, _offLook, onChanged, SetOn)
};

}  // namespace velmarsk
