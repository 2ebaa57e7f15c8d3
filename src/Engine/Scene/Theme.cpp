/*
 * Looks up the theme's colours and styles, and turns text into colours. Each lookup asks Assets
 * for the theme instead of holding on to it. A style becomes a tree of objects when first asked
 * for, and building it may come back through FindStyle for another style.
 */
#include "Engine/Scene/Theme.h"

#include <map>

#include "Engine/Scene/TemplateBuilder.h"

namespace velmarsk {
namespace {

class ThemeFile : public Asset {
 public:
  static constexpr std::array<std::string_view, 1> kExtensions = {".xml"};

  explicit ThemeFile(const AssetFile& file) : Asset(file.path), _xml(file) {}

  pugi::xml_node Colors() const { return _xml.Root().child("Colors"); }
  pugi::xml_node Styles() const { return _xml.Root().child("Styles"); }

  /// Built at first use, because styles build on each other in any order.
  const GameObject* Style(const std::string& name) const {
    const pugi::xml_node element = Styles().find_child_by_attribute("name", name.c_str());
    if (!element) {
      return nullptr;
    }
    // The null entry goes in before the build, and marks it as under way. If style A uses B and B
    // uses A, the inner request for A finds the null and throws instead of recursing without end.
    // The entry stays valid while nested builds insert others, as map nodes do not move.
    const auto [entry, isNew] = _styles.try_emplace(name);
    if (!isNew) {
      return entry->second ? entry->second.get() : throw _xml.ErrorAt(element, "the style is built on itself");
    }
    try {
      entry->second = TemplateBuilder(_xml).Build(element, name);
    } catch (...) {
      // Without this, the next request would find the null entry and report a cycle that is not
      // there.
      _styles.erase(entry);
      throw;
    }
    return entry->second.get();
  }

 private:
  XmlFile _xml;
  /// An entry is null while its style is being built.
  mutable std::map<std::string, std::unique_ptr<GameObject>> _styles;
};

const ThemeFile& File() {
  return *Assets::Require<ThemeFile>("Theme");
}

}  // namespace

Color Theme::ColorNamed(std::string_view name) {
  // The value in the theme has to be a hex colour itself; it cannot name another colour.
  const std::optional<Color> color = Color::FromHex(File().Colors().attribute(std::string(name).c_str()).value());
  return color ? *color : throw Error("'{}' is not a colour of the theme", name);
}

const GameObject* Theme::FindStyle(std::string_view name) {
  return File().Style(std::string(name));
}

std::vector<std::string> Theme::StyleNames() {
  std::vector<std::string> names;
  for (const pugi::xml_node style : File().Styles().children()) {
    names.emplace_back(style.attribute("name").value());
  }
  return names;
}

void ParseValue(std::string_view text, Color& color) {
  const std::vector<std::string_view> words = SplitWords(text);
  if (words.empty() || words.size() > 2) {
    throw Error("'{}' is not a colour", text);
  }
  const std::optional<Color> hex = Color::FromHex(words[0]);
  color = hex ? *hex : Theme::ColorNamed(words[0]);
  if (words.size() == 2) {
    // Replaces the alpha and does not multiply it: "#ff000080 0.5" ends with 0.5.
    color.a = Parse<float>(words[1]);
  }
}

}  // namespace velmarsk
