#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Signal.h"
#include "Engine/UI/Control.h"

namespace velmarsk {

class Button;
class Text;

/// Shows one of several texts, and the list of all when it is tapped.
class Dropdown : public Control {
 public:
  const std::vector<std::string>& Options() const { return _options; }
  /// Keeps the chosen index where there still is one, and raises nothing.
  void SetOptions(std::vector<std::string> options);

  int Value() const { return _value; }
  /// Clamps to the options, and raises `onChanged` if that is a change.
  void SetValue(int index);

  /// Opens the list.
  void Click() override;
  void CloseList();

  Signal<int> onChanged;

 protected:
  void WhenWoken() override { ShowValue(); }
  void WhenDisabled() override;

 private:
  int Clamped(int index) const;
  void ShowValue() const;

  std::vector<std::string> _options;
  int _value = 0;
  Ref<Text> _label;
  Ref<GameObject> _popup;
  /// An inactive button inside the popup, copied for each option as "Option0", "Option1" and so on.
  Ref<Button> _optionTemplate;
  std::vector<Ref<GameObject>> _shownOptions;

  TEMPLATE_FIELDS(Dropdown, Control, _options, _value, onChanged, _label, _popup, _optionTemplate, CloseList)
};

}  // namespace velmarsk
