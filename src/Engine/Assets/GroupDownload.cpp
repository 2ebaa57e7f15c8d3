/*
 * Runs one coroutine that fetches the groups in turn, counts the bytes as they arrive and hands
 * each complete body to AssetGroup::Store. It ends by setting _isDone or by filling _failure,
 * which the owner polls.
 */
#include "Engine/Assets/GroupDownload.h"

#include "Engine/Base/Error.h"
#include "Engine/Base/Routines.h"
#include "Engine/Net/Http.h"

namespace velmarsk {

GroupDownload::GroupDownload(std::vector<AssetGroup> groups) {
  for (const AssetGroup& group : groups) {
    // Summed before the list is moved into the coroutine.
    _totalBytes += group.size;
  }
  Routines::Start(this, FetchAll(std::move(groups)));
}

float GroupDownload::Share() const {
  if (_totalBytes == 0) {
    return _isDone ? 1 : 0;
  }
  return static_cast<float>(_downloadedBytes) / static_cast<float>(_totalBytes);
}

Task<> GroupDownload::FetchAll(std::vector<AssetGroup> groups) {
  for (const AssetGroup& group : groups) {
    try {
      co_await Fetch(group);
    } catch (const std::exception& error) {
      // The prefix keeps this from being empty, which HasFailed relies on.
      _failure = fmt::format("asset group '{}': {}", group.key, error.what());
      co_return;
    }
  }
  _isDone = true;
}

Task<> GroupDownload::Fetch(AssetGroup group) {
  const int64_t bytesBefore = _downloadedBytes;
  HttpTransfer transfer({.url = group.address, .timeoutSeconds = 0, .maxBytes = group.size});
  for (bool hasEnded = false; !hasEnded;) {
    co_await Wait::Frame();
    // Asked before the bytes are counted, so the last round counts them all.
    hasEnded = transfer.IsDone();
    _downloadedBytes = bytesBefore + transfer.ReceivedBytes();
  }
  const HttpResponse response = transfer.TakeResponse();
  if (!response.IsSuccess()) {
    throw Error("{}", response.Failure());
  }
  group.Store(response.body);
}

}  // namespace velmarsk
