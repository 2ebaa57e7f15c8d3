#pragma once

#include <map>
#include <memory>

#include "Core/Net/ResponseBase.h"
#include "Core/Net/ResponseId.h"

namespace velmarsk {

/// The handlers of the server's packets, by id.
class ReciverBase {
 public:
  virtual ~ReciverBase() = default;

  /// Where a derived registry adds its handlers.
  virtual void Regist() {}

  /// Throws when the id has a handler already.
  void Add(ResponseId id, std::unique_ptr<ResponseBase> response);
  /// Null when the id has none.
  ResponseBase* Get(ResponseId id) const;

 private:
  std::map<ResponseId, std::unique_ptr<ResponseBase>> _map;
};

}  // namespace velmarsk
