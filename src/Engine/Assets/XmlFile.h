#pragma once

#include <initializer_list>
#include <string>

#include <pugixml.hpp>

#include "Engine/Assets/Assets.h"
#include "Engine/Base/Parse.h"

namespace velmarsk {

/// A parsed XML content file whose errors name file and line. For the engine's own loaders.
class XmlFile {
 public:
  explicit XmlFile(const AssetFile& file);

  pugi::xml_node Root() const { return _document.document_element(); }

  /// An error reading "<file>:<line>: <message>", to throw.
  Error ErrorAt(pugi::xml_node element, std::string_view message) const;

  /// Refuses every attribute but these, which catches misspellings.
  void AllowOnly(pugi::xml_node element, std::initializer_list<std::string_view> attributes) const;

  /// The value of an attribute, or `fallback` when the element does not have it.
  template <class T>
  T Get(pugi::xml_node element, const char* attribute, T fallback) const {
    if (const pugi::xml_attribute found = element.attribute(attribute)) {
      try {
        ParseValue(found.value(), fallback);
      } catch (const Error& error) {
        throw ErrorAt(element, fmt::format("<{}> {}: {}", element.name(), attribute, error.what()));
      }
    }
    return fallback;
  }

  template <class T>
  T Require(pugi::xml_node element, const char* attribute) const {
    if (!element.attribute(attribute)) {
      throw ErrorAt(element, fmt::format("<{}> needs '{}'", element.name(), attribute));
    }
    return Get(element, attribute, T{});
  }

 private:
  Error ErrorAtOffset(ptrdiff_t offset, std::string_view message) const;

  std::string _name;
  std::string _text;
  pugi::xml_document _document;
};

}  // namespace velmarsk
