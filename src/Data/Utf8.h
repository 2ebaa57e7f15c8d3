#pragma once

#include <string>
#include <string_view>

namespace cfg {

/// `bytes` as well-formed UTF-8: each malformed sequence becomes U+FFFD.
std::string RepairUtf8(std::string_view bytes);

}  // namespace cfg
