#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/GroupDownload.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {

/// The groups of one catalogue.
struct AssetLocator {
  /// The catalogue's address.
  std::string id;
  std::vector<AssetGroup> groups;
};

/// Keeps downloadable content up to date. A server lists it in a catalogue, with each file at its path beside it:
///
///     {"groups": [{"file": "Image/Banner.svg", "size": 1234, "sha256": "9f86..."}]}
///
/// A file that has passed its check is cached in the profile, where it covers the built-in one of the same path. An
/// asset that is already loaded stays as it is until the next start. Groups are only ever read as content, never run.
class AssetCatalogue : public Singleton<AssetCatalogue> {
 public:
  /// The content path of the catalogue data that ships with the game; read below it with Assets::ReadBytes.
  static constexpr std::string_view kRuntimeFolder = "Catalogue";

  /// Gives the address to take a group from: its own, another URL, or the content path of a copy that ships with the
  /// game. A shipped copy that is missing or out of date is passed over, and the group is downloaded after all.
  using Redirect = std::function<std::string(const AssetGroup&)>;
  void SetRedirect(Redirect redirect) { _redirect = std::move(redirect); }

  /// Makes what earlier runs have cached loadable, without the network. With no address there are never updates.
  void Initialize(std::string address);

  /// The ids of the catalogues that differ from the cache. Throws when one cannot be fetched or read. A group with an
  /// unsafe name or size is logged as an error and left out.
  Task<std::vector<std::string>> CheckForUpdates();
  /// Adopts catalogues that the last check gave: drops the files that they no longer list, and takes in the groups that
  /// need no download.
  std::vector<AssetLocator> Update(const std::vector<std::string>& ids);

  /// The bytes that are still to be fetched.
  int64_t DownloadSize(const AssetLocator& locator) const;
  std::unique_ptr<GroupDownload> Download(const AssetLocator& locator) const;

 private:
  std::string AddressOf(const AssetGroup& group) const;
  void TakeInIfAtHand(const AssetGroup& group) const;

  std::string _address;
  Redirect _redirect;
  std::optional<AssetLocator> _checked;
};

}  // namespace velmarsk
