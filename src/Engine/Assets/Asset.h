#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace velmarsk {

/// Where an asset was found.
struct AssetFile {
  /// What it was asked for by, such as "Image/Item/Res_Icon_Gold".
  std::string path;
  std::filesystem::path file;

  /// The path with the file's extension, for messages.
  std::string DisplayName() const { return path + file.extension().string(); }
};

/// Base of everything loaded from the content folder. A kind of asset has `kExtensions`, tried in order, and a
/// constructor from an AssetFile that throws an Error when the file is malformed.
class Asset {
 public:
  explicit Asset(std::string path) : _path(std::move(path)) {}
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;
  virtual ~Asset() = default;

  const std::string& Path() const { return _path; }
  /// The last part of the path.
  std::string_view Name() const { return std::string_view(_path).substr(_path.rfind('/') + 1); }

 private:
  std::string _path;
};

/// Assets are shared and never change.
template <class T>
using AssetPtr = std::shared_ptr<const T>;

}  // namespace velmarsk
