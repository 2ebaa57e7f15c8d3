#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Color.h"

namespace velmarsk {

class GameObject;

/// Theme.xml: the named colours and the styles that every template can use. A style is a small template whose name
/// serves as an element.
namespace Theme {

/// Throws for an unknown name.
Color ColorNamed(std::string_view name);
/// Null for an unknown name.
const GameObject* FindStyle(std::string_view name);
std::vector<std::string> StyleNames();

}  // namespace Theme

/// In content files a colour is "#rrggbb", "#rrggbbaa" or a name of the theme, which an opacity may follow: "ink 0.5".
void ParseValue(std::string_view text, Color& color);

}  // namespace velmarsk
