/*
 * Keeps a chosen index into a list of texts and builds the popup's buttons anew whenever it opens.
 * A tap on one closes the list and then sets the value, which updates the label and raises
 * onChanged on a change.
 */
#include "Engine/UI/Dropdown.h"

#include "Engine/Scene/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace velmarsk {

void Dropdown::SetOptions(std::vector<std::string> options) {
  CloseList();
  _options = std::move(options);
  _value = Clamped(_value);
  ShowValue();
}

void Dropdown::SetValue(int index) {
  if (std::exchange(_value, Clamped(index)) != Clamped(index)) {
    ShowValue();
    onChanged.Raise(_value);
  }
}

void Dropdown::Click() {
  // A tap while the list is open rebuilds it, so the buttons of the last opening have to go first.
  CloseList();
  for (int index = 0; index < std::ssize(_options); ++index) {
    const Ref<Button> option = Instantiate(_optionTemplate, _optionTemplate->Object().Parent());
    option->Object().SetName(fmt::format("Option{}", index));
    option->Object().GetComponentInChildren<Text>()->SetText(_options[index]);
    option->onClick += {this, [this, index] {
                          CloseList();
                          SetValue(index);
                        }};
    option->Object().SetActive(true);
    _shownOptions.emplace_back(option->Object());
  }
  _popup->SetActive(true);
}

void Dropdown::CloseList() {
  _popup->SetActive(false);
  for (const Ref<GameObject> option : std::exchange(_shownOptions, {})) {
    option->Destroy();
  }
}

void Dropdown::WhenDisabled() {
  Control::WhenDisabled();
  CloseList();
}

int Dropdown::Clamped(int index) const {
  // Without options the upper bound is -1 and the outer max gives 0, which is no valid index, so
  // ShowValue tests for empty first.
  return std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
}

void Dropdown::ShowValue() const {
  _label->SetText(_options.empty() ? "" : _options[Clamped(_value)]);
}

}  // namespace velmarsk
