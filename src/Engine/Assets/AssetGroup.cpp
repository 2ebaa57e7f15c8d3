/*
 * Judges whether a group's key and size are acceptable, and whether given bytes are the ones its
 * catalogue promises. Store applies both checks before it writes to the key's place in the cache
 * folder, and IsCached repeats the byte check on what lies there.
 */
#include "Engine/Assets/AssetGroup.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <openssl/sha.h>

#include "Engine/Base/Error.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Host.h"
#include "Engine/Base/Strings.h"

namespace velmarsk {
namespace {

/// A group is held in memory until it has been checked.
constexpr int64_t kLargestGroup = 256 << 20;

// Two dots are refused anywhere, so "a..b.svg" fails as well as "..". The lambda takes unsigned
// characters because UTF-8 bytes from 0x80 up could otherwise be negative, and count as control
// characters.
bool IsPlainName(std::string_view name) {
  const auto isOdd = [](unsigned char character) { return character < ' ' || character == '\\'; };
  return !name.empty() && name != "." && name.find("..") == std::string_view::npos && std::ranges::none_of(name, isOdd);
}

}  // namespace

std::filesystem::path AssetGroup::CacheFolder() {
  return Host::Instance().profileFolder / "AssetCache";
}

void AssetGroup::Validate() const {
  if (!std::ranges::all_of(Split(key, '/'), IsPlainName)) {
    throw Error("its file name is not a plain relative path");
  }
  // Both ends are allowed: 0 and 268435456 bytes pass.
  if (size < 0 || size > kLargestGroup) {
    throw Error("its size is not between 0 and {}", kLargestGroup);
  }
}

bool AssetGroup::Matches(std::string_view bytes) const {
  // The size is compared first, so bytes of the wrong length are never hashed.
  return std::ssize(bytes) == size && Sha256(bytes) == sha256;
}

bool AssetGroup::IsCached() const {
  const std::filesystem::path file = CacheFolder() / key;
  std::error_code missing;
  return std::filesystem::is_regular_file(file, missing) && Matches(ReadFile(file));
}

void AssetGroup::Store(std::string_view bytes) const {
  Validate();
  if (!Matches(bytes)) {
    throw Error("its size or hash is not the catalogue's");
  }
  WriteFile(CacheFolder() / key, bytes);
}

std::string Sha256(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace velmarsk
