#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace velmarsk {

/// One downloadable file of content, as a catalogue lists it.
struct AssetGroup {
  /// The file's path in the content, with its extension.
  std::string key;
  /// Where it is fetched from, unless it is redirected.
  std::string address;
  int64_t size = 0;
  /// In lower-case hexadecimal.
  std::string sha256;

  /// The folder in the profile that holds the groups which have arrived.
  static std::filesystem::path CacheFolder();

  /// Throws unless the key is a plain relative path and the size is within reason.
  void Validate() const;
  bool Matches(std::string_view bytes) const;
  bool IsCached() const;
  /// Puts the file into the cache. Throws, and writes nothing, unless the group is valid and the bytes match.
  void Store(std::string_view bytes) const;
};

/// In lower-case hexadecimal.
std::string Sha256(std::string_view bytes);

}  // namespace velmarsk
