/*
 * Loads an XML file and turns the parser's byte offsets into line numbers for its errors. The text
 * is kept beside the parsed document for that count.
 */
#include "Engine/Assets/XmlFile.h"

#include <algorithm>

#include "Engine/Base/Files.h"

namespace velmarsk {

XmlFile::XmlFile(const AssetFile& file) : _name(file.DisplayName()), _text(ReadFile(file.file)) {
  const pugi::xml_parse_result result = _document.load_buffer(_text.data(), _text.size());
  if (!result) {
    throw ErrorAtOffset(result.offset, result.description());
  }
}

Error XmlFile::ErrorAt(pugi::xml_node element, std::string_view message) const {
  return ErrorAtOffset(element.offset_debug(), message);
}

Error XmlFile::ErrorAtOffset(ptrdiff_t offset, std::string_view message) const {
  const auto end = _text.begin() + std::clamp(offset, ptrdiff_t{0}, std::ssize(_text));
  return Error("{}:{}: {}", _name, std::count(_text.begin(), end, '\n') + 1, message);
}

void XmlFile::AllowOnly(pugi::xml_node element, std::initializer_list<std::string_view> attributes) const {
  for (const pugi::xml_attribute attribute : element.attributes()) {
    if (std::ranges::count(attributes, std::string_view(attribute.name())) == 0) {
      throw ErrorAt(element, fmt::format("<{}> has no attribute '{}'", element.name(), attribute.name()));
    }
  }
}

}  // namespace velmarsk
