#pragma once

#include <memory>

#include "Core/Net/ReciverBase.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {

/// Hands each packet of the server to the handler that the game has registered for its id.
class NetReciver : public Singleton<NetReciver> {
 public:
  void Init(std::unique_ptr<ReciverBase> reciver);

  /// What the handler throws reaches the caller. A debug build also logs the packet, heartbeats excepted.
  void OnMessage(const ISocketPack& pack) const;

 private:
  std::unique_ptr<ReciverBase> _reciver = std::make_unique<ReciverBase>();
};

}  // namespace velmarsk
