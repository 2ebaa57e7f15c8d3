#pragma once

#include "Core/Json/Json.h"
#include "Core/Net/ISocketPackRequest.h"
#include "Core/Net/RequestId.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {
namespace UI::Store {

/// Holds the windows back while a store purchase is with the game server, so that what opens meanwhile queues behind
/// the reward. The hold starts only when the request goes out on an open line: a request that waits for a connection
/// may never be answered. Any reply ends it, whatever its status, and so does a closed line; the oldest queued window
/// then opens.
class PurchaseWaiting : public Singleton<PurchaseWaiting> {
 public:
  /// `reply` runs for the reply with the hold already lifted, so that its reward window opens at once.
  void Send(RequestId id, Json body, ReplyAction reply);

  /// Requests on the line that hold the windows.
  int Pending() const { return _pending; }

 private:
  void OnReply(const ISocketPack& pack, const ReplyAction& reply);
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
