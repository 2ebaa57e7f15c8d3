/*
 * Turns base64 text into gzip bytes, inflates them and repairs the result as UTF-8.
 * DecompressGzipBase64 chains these steps; Decompress also works alone on raw gzip bytes and
 * leaves the encoding of what it unpacks as it is.
 */
#include "Core/Util/SystemUtils.h"

#include <array>
#include <memory>

#include <openssl/evp.h>
#include <zlib.h>

#include "Core/Net/SocketCore.h"
#include "Data/Utf8.h"
#include "Engine/Base/Error.h"

namespace velmarsk {
namespace {

std::string DecodeBase64(std::string_view text) {
  const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> decoder(EVP_ENCODE_CTX_new(),
                                                                                EVP_ENCODE_CTX_free);
  // Four characters give at most three bytes, so the text's own length is room enough: "QUJDRA=="
  // starts with 8 bytes and is cut to 4 below.
  std::string bytes(text.size(), '\0');
  auto* out = reinterpret_cast<unsigned char*>(bytes.data());
  int length = 0;
  int tail = 0;
  EVP_DecodeInit(decoder.get());
  if (EVP_DecodeUpdate(decoder.get(), out, &length, reinterpret_cast<const unsigned char*>(text.data()),
                       static_cast<int>(text.size())) < 0 ||
      EVP_DecodeFinal(decoder.get(), out + length, &tail) < 0) {
    throw Error("the text is not base64");
  }
  bytes.resize(length + tail);
  return bytes;
}

}  // namespace

std::string SystemUtils::DecompressGzipBase64(std::string_view zippedString) {
  return zippedString.empty() ? "" : cfg::RepairUtf8(Decompress(DecodeBase64(zippedString)));
}

std::string SystemUtils::Decompress(std::string_view zippedData) {
  // Adding 16 makes zlib accept only a gzip header.
  constexpr int kGzipOnly = 16 + MAX_WBITS;
  z_stream stream{};
  inflateInit2(&stream, kGzipOnly);
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&stream, inflateEnd);
  stream.next_in = reinterpret_cast<const Bytef*>(zippedData.data());
  stream.avail_in = static_cast<uInt>(zippedData.size());

  std::string unpacked;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    std::array<char, 1024> chunk{};
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    status = inflate(&stream, Z_NO_FLUSH);
    // When the input runs out before the stream's end, inflate returns Z_BUF_ERROR and sets no
    // message, hence the fallback text.
    if (status != Z_OK && status != Z_STREAM_END) {
      throw Error("the data is not gzip: {}", stream.msg ? stream.msg : "it ends too soon");
    }
    unpacked.append(chunk.data(), chunk.size() - stream.avail_out);
    // Tested after each chunk, so the text passes the limit by at most 1024 bytes before the
    // throw.
    if (unpacked.size() > SocketCore::LARGEST_MESSAGE) {
      throw Error("the data unpacks to more than {} bytes", SocketCore::LARGEST_MESSAGE);
    }
  }
  return unpacked;
}

}  // namespace velmarsk
