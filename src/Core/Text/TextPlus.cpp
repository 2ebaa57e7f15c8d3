/*
 * Keeps a Text in step with a key, its arguments and the language. Refresh redoes font and words,
 * on waking and after a language change, while new keys or arguments redo the words alone. It
 * listens only while enabled and compares languages when enabled again.
 */
#include "Core/Text/TextPlus.h"

#include "Core/Event/EventCenter.h"
#include "Core/Load/LoadManager.h"
#include "Core/Text/LocalManager.h"
#include "Engine/UI/Text.h"

namespace velmarsk {

Ref<Text> TextPlus::TextBase() const {
  return Object().GetComponent<Text>();
}

void TextPlus::WhenEnabled() {
  EventCenter::Instance().On(EventId::LANGUAGE_CHANGE, {this, &TextPlus::Refresh});
  if (_shownLanguage != LocalManager::Instance().Language()) {  // It changed while this was not listening.
    Refresh();
  }
}

void TextPlus::WhenDisabled() {
  EventCenter::Instance().Off(EventId::LANGUAGE_CHANGE, {this, &TextPlus::Refresh});
}

void TextPlus::Show(std::string_view id, std::vector<std::string> args) {
  if (!id.empty()) {
    // Set before TakeArguments, which redraws from Key.
    Key = id;
    TakeArguments(std::move(args));
  } else if (const Ref<Text> text = TextBase()) {
    text->SetText("");
  }
}

void TextPlus::TakeArguments(std::vector<std::string> args) {
  if (!args.empty()) {
    Params = std::move(args);
  }
  AdjustText();
}

void TextPlus::SetColor(std::string_view color) {
  SetColor(Color::FromHex(color.starts_with('#') ? std::string(color) : fmt::format("#{}", color)).value_or(kWhite));
}

void TextPlus::SetColor(Color color) {
  if (const Ref<Text> text = TextBase()) {
    text->SetColor(color);
  }
}

void TextPlus::Refresh() {
  _shownLanguage = LocalManager::Instance().Language();
  AdjustFont();
  AdjustText();
}

void TextPlus::AdjustFont() const {
  const Ref<Text> text = TextBase();
  if (!text || !text->font) {
    return;
  }
  // Fonts are named "<family>_<language>".
  const std::string_view name = text->font->Name();
  // The family ends at the first underscore: "Main_en" becomes "Main_zh_cn" for Chinese. A name
  // without an underscore counts as a family in full, so "Main" becomes "Main_en" for English.
  const std::string wanted =
      fmt::format("{}_{}", name.substr(0, name.find('_')), LocalManager::Instance().GetFontFixStr());
  if (name == wanted) {
    return;
  }
  // If the wanted font cannot be loaded, the text keeps its present one.
  if (AssetPtr<Font> font = LoadManager::Instance().Load<Font>("Fonts/" + wanted, kCached)) {
    text->font = std::move(font);
  }
}

void TextPlus::AdjustText() const {
  if (const Ref<Text> text = TextBase(); text && !Key.empty()) {
    text->SetText(LocalManager::GetText(Key, Params));
  }
}

}  // namespace velmarsk
