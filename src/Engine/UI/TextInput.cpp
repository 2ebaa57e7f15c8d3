/*
 * Edits a text by what is typed while the PointerRouter has this object selected. The selection is
 * the only record of who has the keyboard, so pressing elsewhere takes it away without a call to
 * this class.
 */
#include "Engine/UI/TextInput.h"

#include "Engine/Base/Strings.h"
#include "Engine/Base/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/PointerRouter.h"
#include "Engine/UI/Text.h"

namespace velmarsk {
namespace {

void DropLastCharacter(std::string& text) {
  std::string_view rest = text;
  size_t lastStart = 0;
  // Walks from the front to find where the last character starts, as it may be several bytes long.
  while (!rest.empty()) {
    lastStart = text.size() - rest.size();
    TakeCodePoint(rest);
  }
  text.resize(lastStart);
}

}  // namespace

void TextInput::SetText(std::string_view text) {
  // Shortened before the comparison, so typing into a full field raises nothing.
  text = FirstCharacters(text, maxLength);
  if (text != _text) {
    _text = text;
    Show();
    onChanged.Raise(_text);
  }
}

bool TextInput::HasKeyboard() const {
  return interactable && PointerRouter::Instance().Selected().Get() == &Object();
}

void TextInput::Click() {
  PointerRouter::Instance().Select(Object());
}

void TextInput::Update() {
  Show();
  if (HasKeyboard()) {
    Type(Input::TypedText());
  }
}

void TextInput::Type(std::string_view typed) {
  // Edits a copy, so a frame's typing raises onChanged at most once.
  std::string text = _text;
  for (const char byte : typed) {
    if (byte == '\n') {
      PointerRouter::Instance().Select(nullptr);
      break;
    }
    if (byte == '\b') {
      DropLastCharacter(text);
    } else {
      text += byte;
    }
  }
  SetText(text);
}

void TextInput::Show() const {
  constexpr double kBlinkPeriod = 1;
  _label->markup = false;
  _label->SetText(_text);
  if (_hint) {
    _hint->SetActive(_text.empty() && !HasKeyboard());
  }
  _caret->SetActive(HasKeyboard() && std::fmod(Time::UnscaledNow(), kBlinkPeriod) < kBlinkPeriod * 0.6);
  // Measured after the label has its new text, so the caret stands at the current end.
  _caret->SetLocalPosition(Vec2(_label->TextBounds().max.x, _caret->LocalPosition().y));
}

}  // namespace velmarsk
