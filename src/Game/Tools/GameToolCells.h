#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum_from_string.hpp>

#include "Engine/Base/Error.h"

/// Reading table cells: "|" separates the values of a row, "," rows and ";" groups of rows. A value that should be a
/// number and is not throws.
namespace velmarsk::GameTool {

using IntRows = std::vector<std::vector<int>>;

/// Digits with an optional sign, and white space around them.
int ParseInt(std::string_view text);

/// "1|2|3"; an empty text gives an empty list.
std::vector<int> ConvertStringTo1DArray1(std::string_view text);
/// An empty text gives one empty part.
std::vector<std::string> ConvertStringTo1DArray1WithString(std::string_view text);
/// "1|100,2|50". These two stop at the first empty row.
IntRows ConvertStringTo2DArray1(std::string_view text);
std::vector<std::vector<std::string>> ConvertStringTo2DStringList(std::string_view text);
/// "1|2,3|4;5|6", as numbers despite the name. Blank groups and rows are skipped.
std::vector<IntRows> ConvertStringTo3DStringList(std::string_view text);
/// Unlike ConvertStringTo2DArray1 it keeps empty rows, and starts a number afresh after any stray character.
IntRows ConvertStringTo2DArrayFast(std::string_view input);

/// The text of a tuning constant of TbDataConfig.
const std::string& DataConfigText(int id);

/// A tuning constant as a text, an int, or a described enumeration by name or number.
template <class T>
T GetDataConfig(int id) {
  const std::string& text = DataConfigText(id);
  if constexpr (std::is_same_v<T, std::string>) {
    return text;
  } else {
    static_assert(std::is_same_v<T, int> || std::is_enum_v<T>);
    if constexpr (std::is_enum_v<T>) {
      if (T named{}; boost::describe::enum_from_string(text.c_str(), named)) {
        return named;
      }
    }
    try {
      return static_cast<T>(ParseInt(text));
    } catch (const Error& error) {
      throw Error("TbDataConfig {}: {}", id, error.what());
    }
  }
}

}  // namespace velmarsk::GameTool
