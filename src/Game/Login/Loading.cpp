/*
 * Joins the platform version, its version code and the game version with underscores, as in
 * 1.0_7_1.2.
 */
#include "Game/Login/Loading.h"

#include "Game/Data/GlobalData.h"
#include "Game/Platforms/PlatformManager.h"

namespace velmarsk {

void Loading::OnAwake() {
  const IPlatform& platform = PlatformManager::PF();
  _view->SetVersion(
      fmt::format("{}_{}_{}", platform.GetVersion(), platform.GetVersionCode(), GlobalData::ShowGameVersion()));
}

}  // namespace velmarsk
