#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmarsk {

/// The parts of a "ws://" or "wss://" address.
struct WebSocketAddress {
  /// Empty for another scheme, a malformed address, and one with a user name or password.
  static std::optional<WebSocketAddress> Read(std::string_view url);

  bool isSecure = false;
  /// A name or a numeric address, without brackets.
  std::string host;
  std::string port;
  /// The host and the port as they are written, which is how the server expects to be called.
  std::string authority;
  /// The path and the query.
  std::string target;
};

}  // namespace velmarsk
