/*
 * Picks one platform object for the editor or the device at Init and hands it out through PF.
 */
#include "Game/Platforms/PlatformManager.h"

#include "Engine/Base/Error.h"
#include "Engine/Base/Host.h"
#include "Game/Platforms/PlatformDev.h"
#include "Game/Platforms/PlatformNative.h"

namespace velmarsk {

IPlatform& PlatformManager::PF() {
  IPlatform* platform = Instance()._platform.get();
  return platform ? *platform : throw Error("the platform has not been chosen yet");
}

void PlatformManager::Init() {
  if (Host::Instance().isEditor) {
    _platform = std::make_unique<PlatformDev>();
  } else {
    _platform = std::make_unique<PlatformNative>();
  }
  // Runs after the object is stored, so PF already works inside it. A second Init would destroy
  // the first platform and leave references to it dangling.
  _platform->Init();
}

}  // namespace velmarsk
