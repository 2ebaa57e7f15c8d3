#pragma once

#include <string>

#include "Data/RowFields.h"

namespace cfg {

/// A text in Simplified Chinese. "{0}", "{1}" ... are filled with the arguments.
struct KeyZhCn {
  std::string LangKey;
  std::string ZhCn;
};
ROW_FIELDS(KeyZhCn, LangKey, ZhCn)

/// A text in English. "{0}", "{1}" ... are filled with the arguments.
struct KeyEn {
  std::string LangKey;
  std::string En;
};
ROW_FIELDS(KeyEn, LangKey, En)

/// A text in Indonesian, a language that cannot be chosen.
struct KeyId {
  std::string LangKey;
  std::string Id;
};
ROW_FIELDS(KeyId, LangKey, Id)

/// Unused.
struct LanguageSetting {
  int Id = 0;
  std::string LangName;
  std::string Desc;
  int Switch = 0;
  std::string TranslationLang;
  std::string GMLang;
  std::string Font;
};
ROW_FIELDS(LanguageSetting, Id, LangName, Desc, Switch, TranslationLang, GMLang, Font)

}  // namespace cfg
