#pragma once

#include <string>
#include <string_view>

namespace velmarsk::devserver {

/// gzip, then base64: the form of a compressed packet's data.
std::string GzipBase64(std::string_view text);

/// The value of one field of an HTML form ("a=1&b=x%20y"); empty when it is not there.
std::string FormField(std::string_view form, std::string_view name);

}  // namespace velmarsk::devserver
