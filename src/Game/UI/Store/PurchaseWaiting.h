#pragma once

#include <functional>

#include "Core/Json/Json.h"
#include "Core/Net/ISocketPackRequest.h"
#include "Core/Net/RequestId.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {
namespace UI::Store {

/// Holds the windows back while store purchases and chest openings are with the game server, so that what opens
/// meanwhile queues behind the reward. A hold starts only when its request goes out on an open line: a request that
/// waits for a connection may never be answered. Any reply ends its own hold, whatever its status, and a closed line
/// ends them all; when none is left, the oldest queued window opens.
class PurchaseWaiting : public Singleton<PurchaseWaiting> {
 public:
  /// `reply` runs for the reply with the hold already lifted, so that its reward window opens at once.
  void Send(RequestId id, Json body, ReplyAction reply);

  /// Holds the windows for a request that goes out now on an open line. Returns the hold, for `Release`.
  int Hold();
  /// Ends a hold that `Hold` gave, unless the line has closed since, which ended it, and runs `reply` with the windows
  /// let through, so that the reward window that it opens goes ahead of those that queued meanwhile. Returns whether
  /// that was the last hold: the windows are no longer held then, and the caller lets the queue go
  /// (`UIManager::EndWaiting`).
  bool Release(int hold, const std::function<void()>& reply);

  /// Requests on the line that hold the windows.
  int Pending() const { return _pending; }

 private:
  void OnReply(const ISocketPack& pack, const ReplyAction& reply, int hold);
  void OnLineClosed();

  int _pending = 0;
  /// Counts the closes of the line.
  int _line = 0;
  bool _listens = false;
};

/// A reply that the server accepted, with the reward that it grants.
bool IsAccepted(const ISocketPack& pack);

}  // namespace UI::Store
}  // namespace velmarsk
