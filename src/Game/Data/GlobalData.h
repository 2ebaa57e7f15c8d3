#pragma once

#include <string>
#include <string_view>

#include "Engine/Base/Registry.h"

namespace velmarsk {

/// Settings that hold for the whole run.
class GlobalData : public Singleton<GlobalData> {
 public:
  static constexpr std::string_view GameVersion = "1.0.52";

  static std::string ShowGameVersion() { return std::string(GameVersion); }
};

}  // namespace velmarsk
