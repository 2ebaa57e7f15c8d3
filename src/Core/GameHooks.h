#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Engine/Base/Action.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Registry.h"

namespace cfg {
class Tables;
}

namespace velmarsk {

/// The named texts that go with an analytics or attribution event.
using EventProperties = OrderedMap<std::string, std::string>;

/// The little that Core needs of Game, which it may not include. The game fills this in when it starts.
struct GameHooks : Singleton<GameHooks> {
  std::function<std::string()> userId;
  /// Null while the tables are not loaded.
  std::function<const cfg::Tables*()> tables;
  ActionOf<std::string_view, const EventProperties&> sendAttributionEvent;
  /// The address to reach the game server at in place of the given one; empty for none.
  std::function<std::string()> alternateHost;

  // For the wrappers of the device services.
  std::function<bool()> isAdFree;
  Action warnOfNoAd;
  std::function<std::string()> deviceId;
  ActionOf<const std::string&> setAdvertisingId;
  /// A Unix time as local date and time.
  std::function<std::string(int64_t)> timeText;
};

}  // namespace velmarsk
