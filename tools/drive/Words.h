#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Parse.h"
#include "Engine/Storage/Preferences.h"

namespace velmarsk {

/// The words of one line of a scenario, taken from the left. A word in double quotes may hold blanks and the escapes
/// \", \\ and \n. A "#" at the start of a word begins a comment.
class Words {
 public:
  explicit Words(std::string_view line);

  bool AtEnd() const { return _words.empty(); }
  /// Throws when there is none left, saying that `what` is missing.
  std::string Next(std::string_view what);
  float NextNumber(std::string_view what) { return Parse<float>(Next(what)); }
  /// Text if it is quoted, otherwise a whole or a real number.
  Preferences::Value NextValue();
  /// Takes the next word if it is this one, and not in quotes.
  bool Take(std::string_view word);
  std::vector<std::string> Rest();

 private:
  struct Word {
    std::string text;
    bool quoted;
  };

  std::deque<Word> _words;
};

}  // namespace velmarsk
