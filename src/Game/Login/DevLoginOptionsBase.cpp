/*
 * Moves text between the logic and the panel's input fields, and hides the button template.
 */
#include "Game/Login/DevLoginOptionsBase.h"

#include "Engine/UI/TextInput.h"

namespace velmarsk {

void DevLoginOptionsBase::OnAwake() {
  // Done before the base OnAwake, so whatever that starts finds the template already inactive.
  Item->SetActive(false);
  ComponentBase::OnAwake();
}

void DevLoginOptionsBase::SetInputDeviceId(const std::optional<std::string>& text) const {
  InputDeviceId->SetText(text.value_or(""));
}

std::string DevLoginOptionsBase::GetInputDeviceId() const {
  return InputDeviceId->GetText();
}

void DevLoginOptionsBase::SetInputServerId(const std::string& text) const {
  InputServerId->SetText(text);
}

}  // namespace velmarsk
