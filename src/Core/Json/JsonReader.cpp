/*
 * Converts single JSON values to flags, numbers and text for the templates in the header, and
 * follows references. Resolve records each "$id" as it meets it, so a "$ref" works only for an
 * object already resolved. A value of the wrong kind throws an Error that quotes it.
 */
#include "Core/Json/JsonReader.h"

#include <cctype>

#include "Engine/Base/Parse.h"

namespace velmarsk {
namespace {

// References let a short text stand for a structure without end.
constexpr int kDeepest = 128;
constexpr int kMostValues = 4'000'000;

}  // namespace

const Json& JsonReader::Resolve(const Json& json) {
  if (!json.is_object()) {
    throw Mismatch(json, "an object");
  }
  if (const auto reference = json.find("$ref"); reference != json.end()) {
    const auto known = _byId.find(ToText(*reference));
    return known != _byId.end() ? *known->second : throw Mismatch(*reference, "a known \"$ref\"");
  }
  if (const auto id = json.find("$id"); id != json.end()) {
    // The first object keeps an id that is given twice. The pointer leads into the caller's tree,
    // which must outlive its use here.
    _byId.emplace(ToText(*id), &json);
  }
  return json;
}

void JsonReader::Descend() {
  // ReadMember lowers the depth again, but the count of values only grows. That stops references
  // that fan out: 22 levels that each use the next one twice pass 4,000,000.
  if (++_depth > kDeepest || ++_valuesRead > kMostValues) {
    throw Error("the JSON unfolds too far");
  }
}

bool JsonReader::ToBool(const Json& json) {
  if (json.is_boolean()) {
    return json.get<bool>();
  }
  if (json.is_number()) {
    return json != 0;
  }
  const std::string text = json.is_string() ? json.get<std::string>() : "";
  if (!EqualIgnoringCase(text, "true") && !EqualIgnoringCase(text, "false")) {
    throw Mismatch(json, "true or false");
  }
  return EqualIgnoringCase(text, "true");
}

int64_t JsonReader::ToInteger(const Json& json, int64_t min, int64_t max) {
  std::optional<int64_t> value;
  if (json.is_string()) {
    value = Parse<int64_t>(json.get_ref<const std::string&>());
  } else if (json.is_number_float()) {
    const auto real = json.get<double>();
    // Whole numbers written as reals pass: 3.0 gives 3, while 3.5 is refused. The bound of 2^63
    // keeps the cast defined.
    value =
        std::trunc(real) == real && std::abs(real) < 0x1p63 ? std::optional(static_cast<int64_t>(real)) : std::nullopt;
  } else if (json.is_number() && !(json.is_number_unsigned() && json.get<uint64_t>() > INT64_MAX)) {
    value = json.get<int64_t>();
  }
  return value && *value >= min && *value <= max ? *value : throw Mismatch(json, "a whole number in range");
}

double JsonReader::ToReal(const Json& json, double max) {
  if (json.is_string()) {
    return Parse<float>(json.get_ref<const std::string&>());
  }
  const bool fits = json.is_number() && std::abs(json.get<double>()) <= max;
  return fits ? json.get<double>() : throw Mismatch(json, "a number in range");
}

std::string JsonReader::ToText(const Json& json) {
  if (json.is_structured()) {
    throw Mismatch(json, "a text");
  }
  return json.is_string() ? json.get<std::string>() : json.dump();
}

bool JsonReader::EqualIgnoringCase(std::string_view first, std::string_view second) {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return std::ranges::equal(first, second, {}, lower, lower);
}

Error JsonReader::Mismatch(const Json& json, std::string_view wanted) {
  constexpr size_t kQuotedLength = 40;
  // Escaping to ASCII lets the cut at 40 fall anywhere without splitting a character, and replace
  // keeps malformed UTF-8 from throwing here.
  const std::string text = json.dump(-1, ' ', true, Json::error_handler_t::replace);
  return Error("{} is not {}", text.substr(0, kQuotedLength), wanted);
}

}  // namespace velmarsk
