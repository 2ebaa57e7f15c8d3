#pragma once

#include <string>
#include <string_view>

namespace velmarsk {

/// Writes what cfg::ByteReader reads, each number in its shortest form.
class ByteWriter {
 public:
  void WriteInt(int value);
  void WriteFloat(float value);
  void WriteString(std::string_view text);

  const std::string& Bytes() const { return _bytes; }

 private:
  std::string _bytes;
};

}  // namespace velmarsk
