/*
 * Pins down the byte format that ByteWriter writes and cfg::ByteReader reads: integers of one to
 * five bytes, floats, and text led by its length.
 */
#include "Data/ByteReader.h"
#include "Support/EngineTest.h"
#include "Support/Hex.h"
#include "tables/ByteWriter.h"

namespace velmarsk {
namespace {

TEST(ByteReaderTest, NumbersAreWrittenInTheirShortestFormAndReadInAny) {
  // The leading one bits of the first byte tell how many bytes follow, and the rest is big-endian:
  // 16384 is 0x4000, so it becomes C0 40 00. A negative number needs the five-byte form.
  const std::pair<int, const char*> shortest[] = {
      {0, "00"},
      {127, "7F"},
      {128, "80 80"},
      {16383, "BF FF"},
      {16384, "C0 40 00"},
      {(1 << 21) - 1, "DF FF FF"},
      {1 << 21, "E0 20 00 00"},
      {(1 << 28) - 1, "EF FF FF FF"},
      {1 << 28, "F0 10 00 00 00"},
      {-2, "F0 FF FF FF FE"},
  };
  for (const auto& [value, hex] : shortest) {
    ByteWriter writer;
    writer.WriteInt(value);
    EXPECT_EQ(writer.Bytes(), FromHex(hex)) << value;
    EXPECT_EQ(cfg::ByteReader(FromHex(hex)).ReadInt(), value);
  }
  // Forms longer than needed are accepted, and the low four bits of a five-byte lead are ignored.
  for (const char* five : {"80 05", "F7 00 00 00 05", "FF 00 00 00 05"}) {
    EXPECT_EQ(cfg::ByteReader(FromHex(five)).ReadInt(), 5) << five;
  }
}

TEST(ByteReaderTest, EachReadTakesItsOwnBytesAndNoMore) {
  // The float is little-endian, unlike the integers.
  const std::string bytes = FromHex("01  01 78  00  F0 FF FF FF FF  00 00 C0 3F  F0 80 00 00 00  07");
  cfg::ByteReader reader(bytes);

  EXPECT_EQ(reader.ReadInt(), 1);
  EXPECT_EQ(reader.ReadString(), "x");
  EXPECT_EQ(reader.ReadString(), "");
  EXPECT_EQ(reader.ReadInt(), -1);
  EXPECT_EQ(reader.ReadFloat(), 1.5f);
  EXPECT_EQ(reader.ReadString(), "") << "a negative length";
  EXPECT_EQ(reader.ReadInt(), 7);
  EXPECT_THROW(reader.ReadInt(), Error);
}

TEST(ByteReaderTest, MalformedTextIsReplacedAndTheRestKept) {
  // A broken sequence costs one replacement character and the byte that broke it is kept, as with
  // the 61 after E4 B8.
  const std::pair<const char*, const char*> cases[] = {
      {"08 EF BB BF 61 F0 9F 98 80", "\uFEFFa\U0001F600"},
      {"03 61 FF 62", "a\uFFFDb"},
      {"03 E4 B8 61", "\uFFFDa"},
      {"03 61 E4 B8 AD", "a\uFFFD"},
      {"02 C0 80", "\uFFFD\uFFFD"},
      {"03 ED A0 80", "\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& [hex, text] : cases) {
    EXPECT_EQ(cfg::ByteReader(FromHex(hex)).ReadString(), text) << hex;
  }
}

}  // namespace
}  // namespace velmarsk
