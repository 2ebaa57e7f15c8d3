/*
 * Turns content paths into files by searching the mounted folders, and keeps one parsed object for
 * each kind and path. Mount puts a folder at the front of the list and Locate takes the first hit,
 * so a later folder covers an earlier one. Load puts the store of parsed assets before that
 * search; ReadBytes and List go to the disk each time. Folders and parsed assets share one
 * AssetState in the Registry.
 */
#include "Engine/Assets/Assets.h"

#include <algorithm>
#include <map>
#include <set>

#include "Engine/Base/Files.h"
#include "Engine/Base/Registry.h"
#include "Engine/Base/Strings.h"

namespace velmarsk {
namespace {

namespace fs = std::filesystem;

struct AssetState {
  // In search order, the latest mounted first. They are canonical, which IsFileInside needs to
  // compare them with a resolved file.
  std::vector<fs::path> folders;
  /// An entry is null while its asset is being parsed.
  std::map<std::type_index, std::map<std::string, AssetPtr<Asset>, std::less<>>> parsed;
};

// A zero character is refused because the system would end the name there, and open another file
// than the one checked.
bool IsPlainPath(std::string_view path) {
  const auto isPlain = [](std::string_view part) { return !part.empty() && part != "." && part != ".."; };
  return path.find('\0') == std::string_view::npos && std::ranges::all_of(Split(path, '/'), isPlain);
}

/// Follows links, so that none can lead out of the folder.
bool IsFileInside(const fs::path& folder, const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) {
    return false;
  }
  const fs::path real = fs::canonical(file, error);
  // Compares name by name, so the folder "/a/content" does not contain "/a/content2/x", though the
  // text begins alike. A file that cannot be resolved gives an empty path, which fails too.
  return std::ranges::mismatch(folder, real).in1 == folder.end();
}

}  // namespace

void Assets::Mount(const fs::path& folder) {
  if (!fs::is_directory(folder)) {
    throw Error("there is no content folder at {}", folder.string());
  }
  auto& folders = Registry::Get<AssetState>().folders;
  folders.insert(folders.begin(), fs::canonical(folder));
}

std::optional<AssetFile> Assets::Locate(std::string_view path, std::span<const std::string_view> extensions) {
  if (!IsPlainPath(path)) {
    return std::nullopt;
  }
  // Folders come before extensions: any extension in a newer folder beats the preferred one in an
  // older folder.
  for (const fs::path& folder : Registry::Get<AssetState>().folders) {
    for (const std::string_view extension : extensions) {
      const fs::path file = (folder / path).concat(extension);
      if (IsFileInside(folder, file)) {
        return AssetFile{std::string(path), file};
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> Assets::ReadBytes(std::string_view path, std::string_view extension) {
  const std::optional<AssetFile> found = Locate(path, {&extension, 1});
  return found ? std::optional(ReadFile(found->file)) : std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
  if (!IsPlainPath(folder)) {
    return {};
  }
  std::set<std::string> paths;
  for (const fs::path& mounted : Registry::Get<AssetState>().folders) {
    std::error_code missingFolder;
    for (const fs::path& file : fs::recursive_directory_iterator(mounted / folder, missingFolder)) {
      if (file.extension() == extension && IsFileInside(mounted, file)) {
        // The set both sorts the paths and merges a file that several folders have.
        paths.insert(file.lexically_relative(mounted).replace_extension());
      }
    }
  }
  return {paths.begin(), paths.end()};
}

AssetPtr<Asset> Assets::Load(std::type_index kind, std::string_view path, std::span<const std::string_view> extensions,
                             AssetPtr<Asset> (*make)(const AssetFile&)) {
  auto& parsed = Registry::Get<AssetState>().parsed[kind];
  if (const auto known = parsed.find(path); known != parsed.end()) {
    // The constructor of this asset is still running further up the stack, and has asked for the
    // asset again, directly or through others.
    if (!known->second) {
      throw Error("'{}' refers to itself", path);
    }
    return known->second;
  }

  const std::optional<AssetFile> file = Locate(path, extensions);
  // A miss is not remembered, so a file that appears later is found.
  if (!file) {
    return nullptr;
  }
  // Entered before parsing, so that a circular reference is noticed. The constructor may load
  // other assets meanwhile: inserting into a std::map leaves this iterator valid.
  const auto entry = parsed.emplace(path, nullptr).first;
  try {
    entry->second = make(*file);
  } catch (...) {
    // Left in place, the null entry would make the next attempt report a self-reference instead of
    // the real error.
    parsed.erase(entry);
    throw;
  }
  return entry->second;
}

}  // namespace velmarsk
