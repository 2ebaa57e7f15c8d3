#pragma once

#include "Core/Net/ReciverBase.h"

namespace velmarsk {

/// The game's handlers of the server's packets. Without one, a packet reaches only the request that it answers.
class ResponseRegister : public ReciverBase {
 public:
  void Regist() override;
};

}  // namespace velmarsk
