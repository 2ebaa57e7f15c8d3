#pragma once

#include <memory>

#include "Engine/Base/Registry.h"
#include "Game/Platforms/IPlatform.h"

namespace velmarsk {

/// Chooses the platform at start-up and holds it.
class PlatformManager : public Singleton<PlatformManager> {
 public:
  /// Throws before Init.
  static IPlatform& PF();

  void Init();

 private:
  std::unique_ptr<IPlatform> _platform;
};

}  // namespace velmarsk
