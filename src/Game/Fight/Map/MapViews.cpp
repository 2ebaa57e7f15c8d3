/*
 * Registers what the battle map is built from when RegisterFightMapViews runs: the warning tip,
 * fence and wall views, each paired with its logic, and the map managers and the camera follower
 * as plain components that have no separate logic.
 */
#include "Core/View/RegisterView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/ComponentType.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/Fight/Fence/FenceLogic.h"
#include "Game/Fight/Map/CameraFollow.h"
#include "Game/Fight/Map/StreamingMapManagers.h"
#include "Game/Fight/Map/WallLogic.h"
#include "Game/Fight/Map/ZombieMapManager.h"
#include "Game/Fight/Warning/WarningTipLogic.h"

namespace velmarsk {

void RegisterFightMapViews() {
  RegisterView<WarningTipBase, WarningTipLogic>();
  RegisterView<FenceBase, FenceLogic>();
  RegisterView<WallBase, WallLogic>();
  RegisterComponents<ZombieMapManager, FourDirectionMapManager, VerticalDirectionMapManager, FixedMapManager,
                     CameraFollow>();
}

}  // namespace velmarsk
