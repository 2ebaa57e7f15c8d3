#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "Engine/Base/Color.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

class Text;

/// Makes the Text on its object show a key in the current language, in that language's font. Without a key it leaves
/// the words alone, so every text style of the theme carries one.
class TextPlus : public Component {
 public:
  /// Without arguments, those given last stay in force. An empty key blanks the text but is not remembered.
  template <class... Args>
  void SetText(std::string_view id, const Args&... args) {
    Show(id, {fmt::to_string(args)...});
  }
  /// Keeps the key.
  template <class... Args>
  void SetTextArguments(const Args&... args) {
    TakeArguments({fmt::to_string(args)...});
  }

  /// Hex digits, with or without "#". Anything else gives white.
  void SetColor(std::string_view color);
  void SetColor(Color color);

  /// Empty when the object has no Text.
  Ref<Text> TextBase() const;

  std::string Key;
  std::vector<std::string> Params;

 protected:
  void WhenWoken() override { Refresh(); }
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  void Show(std::string_view id, std::vector<std::string> args);
  void TakeArguments(std::vector<std::string> args);
  void Refresh();
  void AdjustFont() const;
  void AdjustText() const;

  std::string _shownLanguage;

  TEMPLATE_FIELDS(TextPlus, Component, Key, Params)
};

}  // namespace velmarsk
