#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Assets/AssetGroup.h"
#include "Engine/Base/Lifetime.h"
#include "Engine/Base/Task.h"

namespace velmarsk {

/// Fetches groups into the cache one after the other, and stops at the first that fails or is refused. Those that have
/// arrived stay. Destroying it cancels the rest.
class GroupDownload : public Tracked {
 public:
  explicit GroupDownload(std::vector<AssetGroup> groups);

  /// Every group has arrived and been checked. A download that has failed is never done.
  bool IsDone() const { return _isDone; }
  bool HasFailed() const { return !_failure.empty(); }
  /// Which group failed and why.
  const std::string& Failure() const { return _failure; }

  int64_t DownloadedBytes() const { return _downloadedBytes; }
  /// From 0 to 1.
  float Share() const;

 private:
  Task<> FetchAll(std::vector<AssetGroup> groups);
  Task<> Fetch(AssetGroup group);

  int64_t _totalBytes = 0;
  int64_t _downloadedBytes = 0;
  bool _isDone = false;
  std::string _failure;
};

}  // namespace velmarsk
