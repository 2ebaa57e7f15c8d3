/*
 * Tells claims apart by request number and serialized body, so different bodies of one request can
 * wait together.
 */
#include "Game/Net/PendingClaims.h"

#include <fmt/format.h>

#include "Core/Net/NetManager.h"

namespace velmarsk {

void PendingClaims::Send(Lifetime owner, RequestId id, Json body, std::function<void(const ISocketPack&)> onReply) {
  std::string claim = fmt::format("{} {}", static_cast<int>(id), body.dump());
  if (!_waiting.insert(claim).second) {
    return;
  }
  NetManager::Instance().Send(
      id, std::move(body),
      {owner, [this, claim = std::move(claim), onReply = std::move(onReply)](const ISocketPack& pack) {
         // Erased before the callback, so that onReply may send the same claim again.
         _waiting.erase(claim);
         onReply(pack);
       }});
}

}  // namespace velmarsk
