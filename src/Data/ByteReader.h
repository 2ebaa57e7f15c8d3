#pragma once

#include <string>
#include <string_view>

namespace cfg {

/// A cursor over the bytes of a table file, which it does not own. A read that would pass the end throws an Error.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : _rest(bytes) {}

  /// One to five bytes, the most significant first. The first byte's leading ones, four at most, count those that
  /// follow it. Negative numbers take all five.
  int ReadInt();
  /// Four bytes, the least significant first.
  float ReadFloat();
  /// A count of bytes, then that much UTF-8. A negative count is an empty text; malformed bytes read as U+FFFD.
  std::string ReadString();

 private:
  std::string_view Peek(size_t count) const;
  std::string_view Take(size_t count);

  std::string_view _rest;
};

}  // namespace cfg
