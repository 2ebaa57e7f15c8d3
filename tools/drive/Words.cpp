/*
 * Cuts a line of a scenario into words once, in the constructor, and then hands them out from the
 * front of a queue. Each word remembers whether it was quoted, because NextValue and Take treat
 * quoted text differently.
 */
#include "drive/Words.h"

namespace velmarsk {
namespace {

/// Takes a quoted word off the front of `line`.
std::string TakeQuoted(std::string_view& line) {
  std::string text;
  for (size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '"') {
      line.remove_prefix(i + 1);
      return text;
    }
    // The increment steps over the backslash. If that was the last character, nothing is added and
    // the loop ends in the error below.
    if (line[i] == '\\' && ++i < line.size()) {
      text += line[i] == 'n' ? '\n' : line[i];
    } else if (i < line.size()) {
      text += line[i];
    }
  }
  throw Error("a quote is not closed");
}

}  // namespace

Words::Words(std::string_view line) {
  // A '#' is looked for only where a word starts, so "Cell/Claim#2" stays whole.
  for (line = Trim(line); !line.empty() && line.front() != '#'; line = Trim(line)) {
    if (line.front() == '"') {
      _words.push_back({TakeQuoted(line), true});
    } else {
      _words.push_back({std::string(SplitWords(line).front()), false});
      line.remove_prefix(_words.back().text.size());
    }
  }
}

std::string Words::Next(std::string_view what) {
  if (AtEnd()) {
    throw Error("{} is missing", what);
  }
  std::string text = std::move(_words.front().text);
  _words.pop_front();
  return text;
}

Preferences::Value Words::NextValue() {
  // Read before Next removes the word. 5 becomes an int, 5.0 a float and "5" in quotes stays text.
  const bool quoted = !AtEnd() && _words.front().quoted;
  const std::string text = Next("the value");
  if (quoted) {
    return text;
  }
  return text.find('.') == std::string::npos ? Preferences::Value(Parse<int>(text)) : Parse<float>(text);
}

bool Words::Take(std::string_view word) {
  const bool matches = !AtEnd() && !_words.front().quoted && _words.front().text == word;
  if (matches) {
    _words.pop_front();
  }
  return matches;
}

std::vector<std::string> Words::Rest() {
  std::vector<std::string> rest;
  while (!AtEnd()) {
    rest.push_back(Next(""));
  }
  return rest;
}

}  // namespace velmarsk
