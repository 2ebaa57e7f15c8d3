#pragma once

#include <functional>
#include <set>
#include <string>

#include "Core/Json/Json.h"
#include "Core/Net/RequestId.h"
#include "Engine/Base/Lifetime.h"

namespace velmarsk {

struct ISocketPack;

/// Claims on their way to the game server, each at most once: a second tap before the reply sends nothing. A claim is
/// its request and its body.
class PendingClaims {
 public:
  /// Sends the claim unless the same one waits for its reply. `onReply` runs when the reply comes, while `owner` lives.
  void Send(Lifetime owner, RequestId id, Json body, std::function<void(const ISocketPack&)> onReply);
  /// Forgets the claims on their way: another player's never get their replies.
  void Clear() { _waiting.clear(); }

 private:
  std::set<std::string> _waiting;
};

}  // namespace velmarsk
