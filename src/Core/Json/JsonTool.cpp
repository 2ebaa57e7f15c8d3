/*
 * Turns JSON text into values and back, and looks up single members. Incoming text first passes a
 * character scan for depth and width, so an oversized document is refused before the parser builds
 * anything from it.
 */
#include "Core/Json/JsonTool.h"

#include "Engine/Base/Strings.h"

namespace velmarsk {
namespace {

/// Copying and printing JSON recurse, so depth is what overflows the stack.
constexpr size_t kDeepest = 64;
/// Members are found by a linear search, so a very wide object would stall the frame.
constexpr int kMostMembers = 20'000;

// Keeps one counter per open bracket, so the vector's size is the nesting depth: 64 levels pass
// and the 65th throws. Mismatched brackets are left to the parser.
void RefuseOversized(std::string_view text) {
  std::vector<int> memberCounts;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char letter = text[i];
    if (inString) {
      // Steps over the escaped character, so that \" does not end the string.
      i += letter == '\\' ? 1 : 0;
      inString = letter != '"';
    } else if (letter == '"') {
      inString = true;
    } else if (letter == '{' || letter == '[') {
      memberCounts.push_back(0);
    } else if (!memberCounts.empty() && (letter == '}' || letter == ']')) {
      memberCounts.pop_back();
    } else if (!memberCounts.empty() && letter == ':' && ++memberCounts.back() > kMostMembers) {
      throw Error("a JSON object has more than {} members", kMostMembers);
    }
    if (memberCounts.size() > kDeepest) {
      throw Error("the JSON is nested more than {} deep", kDeepest);
    }
  }
}

}  // namespace

// Bytes that are not valid UTF-8 become replacement characters, where the default handler would
// throw.
std::string JsonTool::ToText(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json JsonTool::DeserializeObject(std::string_view value) {
  if (Trim(value).empty()) {
    return nullptr;
  }
  RefuseOversized(value);
  Json json = Json::parse(value, nullptr, false);
  return json.is_discarded() ? throw Error("the text is not JSON") : std::move(json);
}

const Json& JsonTool::Member(const Json& json, std::string_view name) {
  // Static, so the reference returned for a miss stays valid.
  static const Json kNull;
  const auto member = json.find(name);
  return member == json.end() ? kNull : *member;
}

}  // namespace velmarsk
