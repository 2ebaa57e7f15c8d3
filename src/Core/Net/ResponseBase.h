#pragma once

namespace velmarsk {

struct ISocketPack;

/// Base of whatever handles the server's packets of one id.
class ResponseBase {
 public:
  virtual ~ResponseBase() = default;

  virtual void Handler(const ISocketPack& /*pack*/) {}
  void ResponseHandle(const ISocketPack& pack) { Handler(pack); }
};

}  // namespace velmarsk
