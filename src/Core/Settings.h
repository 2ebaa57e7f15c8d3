#pragma once

#include <string>
#include <string_view>

namespace velmarsk::Settings {

/// An entry of the pack's Settings.json, which holds what differs between installations: addresses, keys and ids.
/// Throws when there is no such text.
std::string Get(std::string_view name);

}  // namespace velmarsk::Settings
