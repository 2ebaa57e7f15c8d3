#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "Engine/Base/Registry.h"

namespace velmarsk {

/// Holds the language, and turns keys into its texts. A key without a text shows as itself.
class LocalManager : public Singleton<LocalManager> {
 public:
  /// Takes the language stored on the device, or else `lang`.
  void FirstSetLanguage(std::string_view lang);
  /// A code other than "en" and "zh_cn" means "en".
  void SetLanguage(std::string_view lang);
  void ResetLanuage(std::string_view lang) { SetLanguage(lang); }

  /// Empty before the first choice.
  const std::string& Language() const { return _language; }
  /// Sets the code unchecked, stores it and raises LANGUAGE_CHANGE.
  void AssignLanguage(std::string_view lang);

  std::string GetLanuageTable(std::string_view id) const;
  /// How the names of this language's fonts end.
  std::string_view GetFontFixStr() const;

  /// The text of `id` with "{0}", "{1}" and so on filled in. Each argument is itself tried as a key first.
  static std::string GetText(std::string_view id, const std::vector<std::string>& args);
  template <class... Args>
  static std::string GetText(std::string_view id, const Args&... args) {
    return GetText(id, std::vector<std::string>{fmt::to_string(args)...});
  }

 private:
  std::string _language;
};

}  // namespace velmarsk
