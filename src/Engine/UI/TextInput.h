#pragma once

#include <string>

#include "Engine/Scene/Signal.h"
#include "Engine/UI/Control.h"

namespace velmarsk {

class Text;

/// A line of text that the player types at the end of. A tap gives it the keyboard; Return or a tap elsewhere ends
/// that.
class TextInput : public Control {
 public:
  const std::string& GetText() const { return _text; }
  /// Keeps at most `maxLength` characters, and raises `onChanged` if that is a change.
  void SetText(std::string_view text);

  bool HasKeyboard() const;
  void Click() override;

  int maxLength = 64;
  Signal<const std::string&> onChanged;

 protected:
  void WhenWoken() override { Show(); }

 private:
  void Update() override;
  void Type(std::string_view typed);
  void Show() const;

  std::string _text;
  Ref<Text> _label;
  /// Shown while there is no text.
  OptionalRef<GameObject> _hint;
  /// A child of the label.
  Ref<GameObject> _caret;

  TEMPLATE_FIELDS(TextInput, Control, _text, maxLength, onChanged, _label, _hint, _caret)
};

}  // namespace velmarsk
