#pragma once

#include <string>
#include <string_view>

/// Unpacks what the game server sends compressed. Malformed input throws, and so does input that unpacks to more than
/// any real message would.
namespace velmarsk::SystemUtils {

/// Base64, then gzip, then UTF-8. The empty text gives the empty text.
std::string DecompressGzipBase64(std::string_view zippedString);
std::string Decompress(std::string_view zippedData);

}  // namespace velmarsk::SystemUtils
