#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Core/Json/Json.h"

namespace velmarsk {

/// One packet of the game server's protocol, in either direction. The members bear their names on the wire.
struct ISocketPack {
  /// Reads an incoming message and unpacks its data. Throws when it is no packet.
  static ISocketPack Read(std::string_view message);

  /// `d` as the JSON text that it holds; empty when there is none.
  std::string DataText() const;
  /// `d` parsed; null when there is none. Throws when it is not JSON.
  Json Data() const;

  /// A RequestId, or in a push a ResponseId.
  int c = 0;
  /// Incoming: the data, as JSON text.
  Json d;
  /// The request's sequence number, which its reply repeats. A push has none.
  std::optional<std::string> o;
  /// Outgoing: the body. Incoming: 1 when the data came compressed.
  Json p;
  /// The status of a reply; 0 is success.
  std::optional<int> s;

  RECORD_FIELDS(ISocketPack, c, d, o, p, s)
};

}  // namespace velmarsk
