/*
 * Decodes numbers and text from a moving cursor. Take checks the length through Peek before it
 * advances, so a Take that throws moves nothing.
 */
#include "Data/ByteReader.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "Data/Utf8.h"
#include "Engine/Base/Error.h"

namespace cfg {

int ByteReader::ReadInt() {
  const auto first = static_cast<uint8_t>(Peek(1).front());
  // For 0x81 0x2C, one leading one means one byte follows; the mask 0x3F leaves 1, and 1 * 256 +
  // 44 is 300.
  const int following = std::min(std::countl_one(first), 4);
  // In the five-byte form, whatever the first byte brings is shifted out again.
  uint32_t bits = first & (0x7Fu >> following);
  for (const char byte : Take(1 + following).substr(1)) {
    bits = bits << 8 | static_cast<uint8_t>(byte);
  }
  return static_cast<int>(bits);
}

float ByteReader::ReadFloat() {
  uint32_t bits = 0;
  for (const char byte : Take(sizeof bits)) {
    // Each byte enters at the bottom and rotates to the top, so after four the first is lowest.
    bits = std::rotr(bits | static_cast<uint8_t>(byte), 8);
  }
  return std::bit_cast<float>(bits);
}

std::string ByteReader::ReadString() {
  return RepairUtf8(Take(std::max(ReadInt(), 0)));
}

std::string_view ByteReader::Peek(size_t count) const {
  if (count > _rest.size()) {
    throw velmarsk::Error("the file ends too soon (bytes needed: {}, left: {})", count, _rest.size());
  }
  return _rest.substr(0, count);
}

std::string_view ByteReader::Take(size_t count) {
  const std::string_view bytes = Peek(count);
  _rest.remove_prefix(count);
  return bytes;
}

}  // namespace cfg
