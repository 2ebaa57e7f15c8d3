/*
 * Compresses text into base64 gzip with zlib and OpenSSL, and looks up single fields in
 * URL-encoded form text.
 */
#include "devserver/Packing.h"

#include <openssl/evp.h>
#include <zlib.h>

#include "Engine/Base/Error.h"

namespace velmarsk::devserver {
namespace {

// The largest window, 15 bits; adding 16 makes zlib write a gzip header and trailer instead of its
// own.
constexpr int kGzipWindow = 15 + 16;
constexpr int kMemoryLevel = 8;

int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') {
    return digit - '0';
  }
  if (digit >= 'a' && digit <= 'f') {
    return digit - 'a' + 10;
  }
  if (digit >= 'A' && digit <= 'F') {
    return digit - 'A' + 10;
  }
  return -1;
}

// A '%' without two hex digits after it is kept as it stands. "%20" becomes 2 * 16 + 0 = 32, a
// space.
std::string Unescape(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      plain += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      plain += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

}  // namespace

std::string GzipBase64(std::string_view text) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw Error("gzip could not start");
  }
  // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH has room for
  // the whole stream.
  std::string zipped(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(zipped.data());
  stream.avail_out = static_cast<uInt>(zipped.size());
  const int result = deflate(&stream, Z_FINISH);
  zipped.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) {
    throw Error("gzip failed");
  }
  // Four characters for every three bytes begun, plus the NUL that EVP_EncodeBlock adds: 10 bytes
  // need 16 + 1. The returned length leaves the NUL out.
  std::string encoded(4 * ((zipped.size() + 2) / 3) + 1, '\0');
  const int length =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                      reinterpret_cast<const unsigned char*>(zipped.data()), static_cast<int>(zipped.size()));
  encoded.resize(static_cast<size_t>(length));
  return encoded;
}

std::string FormField(std::string_view form, std::string_view name) {
  while (!form.empty()) {
    // Split before unescaping, so an escaped '&' stays inside its value. In "a=1&b=2" end is 3,
    // and dropping 4 characters leaves "b=2". The first field of that name wins.
    const size_t end = std::min(form.find('&'), form.size());
    const std::string_view pair = form.substr(0, end);
    const size_t equals = pair.find('=');
    if (Unescape(pair.substr(0, equals)) == name) {
      return equals == std::string_view::npos ? "" : Unescape(pair.substr(equals + 1));
    }
    form.remove_prefix(std::min(end + 1, form.size()));
  }
  return "";
}

}  // namespace velmarsk::devserver
