#pragma once

#include "Engine/Base/Host.h"

/// The constants of the connection to the game server.
namespace velmarsk::SocketCore {

/// Seconds without a send after which a heartbeat goes out.
inline constexpr int IDLE_INTERVAL = 10;
/// Seconds after which an unanswered heartbeat counts as lost.
inline constexpr int IDLE_OVER = 5;

inline bool LOG_ENABLED() {
  return Host::Instance().isDebugBuild;
}

}  // namespace velmarsk::SocketCore
