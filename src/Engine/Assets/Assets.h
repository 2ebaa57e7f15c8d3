#pragma once

#include <optional>
#include <span>
#include <typeindex>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Base/Error.h"
#include "Engine/Base/Routines.h"

namespace velmarsk {

/// Finds assets by kind and by a path without extension, and keeps each one that it has parsed. A path that is
/// absolute, or that would leave the content folder, names nothing.
class Assets {
 public:
  /// Null when there is no such asset. Throws when there is one and it is malformed.
  template <class T>
  static AssetPtr<T> Load(std::string_view path) {
    const auto make = [](const AssetFile& file) -> AssetPtr<Asset> { return std::make_shared<T>(file); };
    return std::static_pointer_cast<const T>(Load(typeid(T), path, T::kExtensions, make));
  }

  /// Like Load, but a miss is an error too.
  template <class T>
  static AssetPtr<T> Require(std::string_view path) {
    if (AssetPtr<T> asset = Load<T>(path)) {
      return asset;
    }
    throw Error("there is no {} '{}'", TypeName<T>(), path);
  }

  /// Like Load, but finishes in the next frame.
  template <class T>
  static Task<AssetPtr<T>> LoadAsync(std::string path) {
    co_await Wait::Frame();
    co_return Load<T>(path);
  }

  /// The bytes of the file at `path` + `extension`, read afresh; none when there is no such file.
  static std::optional<std::string> ReadBytes(std::string_view path, std::string_view extension = "");

  static std::optional<AssetFile> Locate(std::string_view path, std::span<const std::string_view> extensions);

  /// The path of every asset below `folder` whose file has this extension, sorted.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);

  /// Adds a content folder, searched before those added earlier. Throws when it does not exist.
  static void Mount(const std::filesystem::path& folder);

 private:
  static AssetPtr<Asset> Load(std::type_index kind, std::string_view path, std::span<const std::string_view> extensions,
                              AssetPtr<Asset> (*make)(const AssetFile&));
};

/// In content files, an asset is written as its path; an empty one means none.
template <class T>
void ParseValue(std::string_view text, AssetPtr<T>& asset) {
  asset = text.empty() ? nullptr : Assets::Require<T>(text);
}

}  // namespace velmarsk
