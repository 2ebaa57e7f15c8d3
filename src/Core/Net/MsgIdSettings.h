#pragma once

#include <optional>

#include "Core/Net/RequestId.h"

namespace velmarsk {

/// How many requests of one id are worth keeping while they wait, and whether the newest are preferred.
struct MsgIdSetting {
  std::optional<int> limitCount;
  std::optional<bool> keepLast;
};

/// The queueing policy of each request. NetManager does not apply it: it keeps every request.
namespace MsgIdSettings {

inline constexpr int MSG_QUEUE_MAX = 50;
inline constexpr MsgIdSetting MsgIdSettingDefault{MSG_QUEUE_MAX, std::nullopt};

constexpr MsgIdSetting GetSetting(RequestId id) {
  switch (id) {
    case RequestId::NO_QUEUE_HEART:
    case RequestId::LOGIN:
      return {0, std::nullopt};
    case RequestId::LOGIN_OVER:
      return {1, true};
    default:
      return MsgIdSettingDefault;
  }
}

}  // namespace MsgIdSettings
}  // namespace velmarsk
