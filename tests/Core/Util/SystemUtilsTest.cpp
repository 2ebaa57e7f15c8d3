/*
 * Checks that gzip text in base64 unpacks, and that malformed, cut or oversized input raises an
 * error.
 */
#include <zlib.h>

#include "Core/Util/SystemUtils.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

constexpr std::string_view kAbc = "H4sIAAAAAAACA0tMSgYAwkEkNQMAAAA=";

/// A gzip stream that is never finished, and unpacks to as many megabytes as asked.
std::string Bomb(int megabytes) {
  z_stream stream{};
  // Adding 16 to the window bits makes zlib write a gzip header instead of a zlib one.
  deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::vector<Bytef> zeros(size_t{1} << 20);
  std::string packed(zeros.size(), '\0');
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = packed.size();
  for (int i = 0; i < megabytes; ++i) {
    stream.next_in = zeros.data();
    stream.avail_in = zeros.size();
    // A sync flush pushes out what is packed so far without ending the stream; Z_FINISH is not
    // used, so no trailer is written.
    deflate(&stream, Z_SYNC_FLUSH);
  }
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

TEST(SystemUtilsTest, ItUnpacksSoundTextAndRefusesTheRest) {
  EXPECT_EQ(SystemUtils::DecompressGzipBase64(kAbc), "abc");
  EXPECT_EQ(SystemUtils::DecompressGzipBase64(""), "");
  // The second is too short for a gzip header, and the third is well-formed base64 that stops
  // inside the stream.
  for (const std::string_view bad : {std::string_view("not base64!"), std::string_view("YWJj"), kAbc.substr(0, 20)}) {
    EXPECT_THROW(SystemUtils::DecompressGzipBase64(bad), Error) << bad;
  }
  EXPECT_THAT(ErrorOf([] { SystemUtils::Decompress(Bomb(40)); }), HasSubstr("unpacks to more than"));
}

}  // namespace
}  // namespace velmarsk
