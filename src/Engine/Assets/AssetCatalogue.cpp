/*
 * Compares a JSON catalogue fetched over HTTP with the files in the cache, and works out what has
 * to be deleted, taken in or downloaded. CheckForUpdates parses the catalogue into _checked, and
 * Update acts on that result alone, so a check has to come first. Update settles what needs no
 * network; the locator it returns then goes to DownloadSize and Download, which leave out groups
 * that are cached by then. Whether a group is cached is not stored anywhere: it is read from the
 * disk at each question.
 */
#include "Engine/Assets/AssetCatalogue.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "Engine/Assets/Assets.h"
#include "Engine/Base/Guard.h"
#include "Engine/Base/Strings.h"
#include "Engine/Net/Http.h"

namespace velmarsk {
namespace {

namespace fs = std::filesystem;

// What has no scheme is taken for a content path, to be read through Assets instead of fetched.
bool IsUrl(std::string_view address) {
  return address.find("://") != std::string_view::npos;
}

// With catalogue "base/list.json?v=2" and key "Image/A.svg" this gives "base/Image/A.svg". The
// query goes first, since a slash inside it would mislead the search for the last one. Names are
// escaped one by one so that the slashes between them stay separators.
std::string AddressBeside(std::string_view catalogue, std::string_view key) {
  catalogue = catalogue.substr(0, catalogue.find_first_of("?#"));
  std::string address(catalogue.substr(0, catalogue.rfind('/')));
  for (const std::string_view name : Split(key, '/')) {
    address += "/" + Http::Escape(name);
  }
  return address;
}

AssetGroup ReadGroup(const nlohmann::json& entry, std::string_view catalogue) {
  // The JSON library would turn 12.5 into 12 without complaint.
  if (!entry.at("size").is_number_integer()) {
    throw Error("a size is not a whole number");
  }
  AssetGroup group{.key = entry.at("file"), .size = entry.at("size"), .sha256 = entry.at("sha256")};
  group.address = AddressBeside(catalogue, group.key);
  // Matches compares the hash as text with the lower-case output of Sha256, so upper-case digits
  // would never match.
  std::ranges::transform(group.sha256, group.sha256.begin(), [](unsigned char digit) { return std::tolower(digit); });
  return group;
}

// A missing field or a wrong type fails the whole catalogue, because ReadGroup runs outside the
// guard. Within it, a group that is refused costs only itself.
AssetLocator ReadCatalogue(const std::string& address, const HttpResponse& response) {
  if (!response.IsSuccess()) {
    throw Error("{}", response.Failure());
  }
  AssetLocator locator{address};
  std::set<std::string> keys;
  const auto document = nlohmann::json::parse(response.body);
  // Asking for the array type throws when "groups" is something else; plain iteration would also
  // walk through an object's values.
  for (const auto& entry : document.at("groups").get_ref<const nlohmann::json::array_t&>()) {
    const AssetGroup group = ReadGroup(entry, address);
    Guard(fmt::format("refused asset group '{}'", group.key), [&] {
      group.Validate();
      // The first valid entry of a key wins. An entry that Validate refuses does not use up its
      // key.
      if (!keys.insert(group.key).second) {
        throw Error("it is listed twice");
      }
      locator.groups.push_back(group);
    });
  }
  return locator;
}

// Collects what is in the cache folder and strikes out the listed keys. A folder that does not
// exist yields an empty set.
std::set<fs::path> UnlistedFiles(const AssetLocator& locator) {
  const fs::path cache = AssetGroup::CacheFolder();
  std::set<fs::path> files;
  std::error_code missingFolder;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(cache, missingFolder)) {
    if (!entry.is_directory()) {
      files.insert(entry.path());
    }
  }
  for (const AssetGroup& group : locator.groups) {
    files.erase(cache / group.key);
  }
  return files;
}

}  // namespace

void AssetCatalogue::Initialize(std::string address) {
  _address = std::move(address);
  if (!_address.empty()) {
    std::error_code reportedByTheDownload;
    fs::create_directories(AssetGroup::CacheFolder(), reportedByTheDownload);
  }
  // Mount puts the cache in front of the folders mounted so far, so the built-in content has to be
  // mounted before this for cached files to cover it.
  if (fs::is_directory(AssetGroup::CacheFolder())) {
    Assets::Mount(AssetGroup::CacheFolder());
  }
}

Task<std::vector<std::string>> AssetCatalogue::CheckForUpdates() {
  std::vector<std::string> ids;
  if (_address.empty()) {
    co_return ids;
  }
  const HttpResponse response = co_await Http::Get(_address);
  try {
    // Assigned only once the catalogue has been read, so a failed check leaves the result of the
    // previous one in place.
    _checked = ReadCatalogue(_address, response);
  } catch (const std::exception& error) {
    throw Error("asset catalogue {}: {}", _address, error.what());
  }
  // Comparing with the files themselves also finds a download that was cut short and a file that has been damaged.
  if (!std::ranges::all_of(_checked->groups, &AssetGroup::IsCached) || !UnlistedFiles(*_checked).empty()) {
    ids.push_back(_checked->id);
  }
  co_return ids;
}

std::vector<AssetLocator> AssetCatalogue::Update(const std::vector<std::string>& ids) {
  if (!_checked || std::ranges::count(ids, _checked->id) == 0) {
    return {};
  }
  // A file left behind would go on covering the built-in one of the same path.
  for (const fs::path& file : UnlistedFiles(*_checked)) {
    fs::remove(file);
  }
  for (const AssetGroup& group : _checked->groups) {
    TakeInIfAtHand(group);
  }
  return {*_checked};
}

// Reads and hashes the cached files at each call, so the cost grows with the cache.
int64_t AssetCatalogue::DownloadSize(const AssetLocator& locator) const {
  int64_t size = 0;
  for (const AssetGroup& group : locator.groups) {
    size += group.IsCached() ? 0 : group.size;
  }
  return size;
}

std::unique_ptr<GroupDownload> AssetCatalogue::Download(const AssetLocator& locator) const {
  std::vector<AssetGroup> missing = locator.groups;
  std::erase_if(missing, std::mem_fn(&AssetGroup::IsCached));
  for (AssetGroup& group : missing) {
    // A redirect to a content path is not used here, as the transfer needs a URL: the group keeps
    // its own address. This is the case of a shipped copy that Update could not take in.
    if (std::string address = AddressOf(group); IsUrl(address)) {
      group.address = std::move(address);
    }
  }
  return std::make_unique<GroupDownload>(std::move(missing));
}

std::string AssetCatalogue::AddressOf(const AssetGroup& group) const {
  return _redirect ? _redirect(group) : group.address;
}

/// An empty file is always at hand. It must be taken in here, since nobody starts a download of no bytes.
void AssetCatalogue::TakeInIfAtHand(const AssetGroup& group) const {
  const std::string address = AddressOf(group);
  // A URL and a missing copy both give no bytes, which match only a group of size 0.
  const std::string bytes = IsUrl(address) ? "" : Assets::ReadBytes(address).value_or("");
  if (group.Matches(bytes) && !group.IsCached()) {
    group.Store(bytes);
  }
}

}  // namespace velmarsk
