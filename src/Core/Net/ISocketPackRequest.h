#pragma once

#include <cstdint>

#include "Core/Net/ISocketPack.h"
#include "Engine/Base/Action.h"

namespace velmarsk {

/// Gets the reply to a request, whatever its status.
using ReplyAction = ActionOf<const ISocketPack&>;

/// A request that waits for its reply. Times are Unix milliseconds.
struct ISocketPackRequest {
  ISocketPack pack;
  int64_t reqTime = 0;
  /// 1, and one more for each login that sent it again.
  int sendNum = 1;
  /// When it was last sent, or the heartbeat last started.
  int64_t sendTime = 0;
  ReplyAction success;
};

}  // namespace velmarsk
