#pragma once

#include "Core/Json/Json.h"

namespace velmarsk::LoginRequest {

/// Who logs in, and from what. It holds the device id, which is the account's only credential: never log it.
Json Body();

}  // namespace velmarsk::LoginRequest
