/*
 * Resolves the device id and the server list address from the stored settings.
 */
#include "Game/Data/GlobalData.h"

#include "Engine/Base/Error.h"
#include "Game/Platforms/PlatformManager.h"

namespace velmarsk {

std::string GlobalData::DeviceID() {
  if (DeviceIDByServer) {
    return *DeviceIDByServer;
  }
  // The platform is asked only while DeviceIDByLocal is unset, and its answer is kept there.
  if (!DeviceIDByLocal) {
    DeviceIDByLocal = PlatformManager::PF().DeviceId();
  }
  return *DeviceIDByLocal;
}

const std::string& GlobalData::GetUrlServerList() const {
  if (UrlAccIdx < 0 || UrlAccIdx >= std::ssize(UrlServerList)) {
    throw Error("there is no server list address {}", UrlAccIdx);
  }
  return UrlServerList[UrlAccIdx];
}

}  // namespace velmarsk
