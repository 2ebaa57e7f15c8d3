#include "tables/ByteWriter.h"

#include <bit>
#include <cstdint>

namespace velmarsk {

void ByteWriter::WriteInt(int value) {
  // Wider than the value, because the five-byte form shifts it by all of its 32 bits.
  const uint64_t bits = static_cast<uint32_t>(value);
  int following = 0;
  while (following < 4 && bits >> 7 * (following + 1) != 0) {
    ++following;
  }
  const uint64_t leadingOnes = 0xFF00 >> following;
  _bytes += static_cast<char>(leadingOnes | bits >> 8 * following);
  for (int byte = following - 1; byte >= 0; --byte) {
    _bytes += static_cast<char>(bits >> 8 * byte);
  }
}

void ByteWriter::WriteFloat(float value) {
  const auto bits = std::bit_cast<uint32_t>(value);
  for (int byte = 0; byte < 4; ++byte) {
    _bytes += static_cast<char>(bits >> 8 * byte);
  }
}

void ByteWriter::WriteString(std::string_view text) {
  WriteInt(static_cast<int>(text.size()));
  _bytes += text;
}

}  // namespace velmarsk
