#pragma once

#include <cstddef>

#include "Engine/Base/Host.h"

/// The constants of the connection to the game server.
namespace velmarsk::SocketCore {

/// Seconds without a send after which a heartbeat goes out.
inline constexpr int IDLE_INTERVAL = 10;
/// Seconds after which an unanswered heartbeat counts as lost.
inline constexpr int IDLE_OVER = 5;

/// Bytes that one message of the server may hold, on the wire and once unpacked. The largest real one, the login of a
/// long-played account, is about 10 KB; a message much larger than that would only stall the frame while it is read.
inline constexpr size_t LARGEST_MESSAGE = size_t{1} << 20;

inline bool LOG_ENABLED() {
  return Host::Instance().isDebugBuild;
}

}  // namespace velmarsk::SocketCore
