/*
 * Keeps the current language code and looks texts up in the table of that language. A change runs
 * through AssignLanguage, which stores the code and raises the event that makes each enabled
 * TextPlus redraw itself. A lookup without a language, tables or a matching row falls back to the
 * key.
 */
#include "Core/Text/LocalManager.h"

#include "Core/Event/EventCenter.h"
#include "Core/GameHooks.h"
#include "Core/Storage/LocalStorage.h"
#include "Data/Tables.h"

namespace velmarsk {
namespace {

constexpr std::string_view kEnglish = "en";
constexpr std::string_view kChinese = "zh_cn";

void ReplaceAll(std::string& text, std::string_view mark, std::string_view replacement) {
  // The search resumes behind the inserted text, so a replacement that contains the mark cannot
  // loop forever. The mark must not be empty.
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + replacement.size())) {
    text.replace(at, mark.size(), replacement);
  }
}

const std::string* FindText(std::string_view language, std::string_view id) {
  const cfg::Tables* tables = GameHooks::Instance().tables();
  if (tables && language == kEnglish) {
    const cfg::KeyEn* row = tables->TbKeyEn.GetOrDefault(id);
    return row ? &row->En : nullptr;
  }
  if (tables && language == kChinese) {
    const cfg::KeyZhCn* row = tables->TbKeyZhCn.GetOrDefault(id);
    return row ? &row->ZhCn : nullptr;
  }
  return nullptr;
}

}  // namespace

void LocalManager::FirstSetLanguage(std::string_view lang) {
  SetLanguage(LocalStorage::GetOr(LocalStorageId::LOCAL_LANGUAGE, kPerDevice, std::string(lang)));
}

void LocalManager::SetLanguage(std::string_view lang) {
  // The test for empty matters when lang is empty too: the two would be equal, and no language
  // would ever be chosen.
  if (_language.empty() || lang != _language) {
    AssignLanguage(lang == kChinese ? kChinese : kEnglish);
  }
}

void LocalManager::AssignLanguage(std::string_view lang) {
  // Must precede the event, whose listeners read the language back.
  _language = lang;
  LocalStorage::SetStorage(LocalStorageId::LOCAL_LANGUAGE, _language, kPerDevice);
  EventCenter::Instance().Emit(EventId::LANGUAGE_CHANGE);
}

std::string LocalManager::GetLanuageTable(std::string_view id) const {
  const std::string* text = _language.empty() ? nullptr : FindText(_language, id);
  return text ? *text : std::string(id);
}

std::string_view LocalManager::GetFontFixStr() const {
  return _language == kChinese ? kChinese : kEnglish;
}

std::string LocalManager::GetText(std::string_view id, const std::vector<std::string>& args) {
  std::string text = Instance().GetLanuageTable(id);
  for (size_t i = 0; i < args.size(); ++i) {
    // For i = 1 the format gives "{1}". An argument that is no key, such as "25", goes in
    // unchanged.
    ReplaceAll(text, fmt::format("{{{}}}", i), Instance().GetLanuageTable(args[i]));
  }
  return text;
}

}  // namespace velmarsk
