#include "Game/User/UserModels.h"

#include "Engine/Base/Guard.h"
#include "Game/UI/Car/Data/UserCarManager.h"
#include "Game/UI/Equip/EquipController.h"
#include "Game/UI/Talent/TalentController.h"
#include "Game/UI/UnLock/UnLockManager.h"
#include "Game/User/UserBuffAttributeManager.h"
#include "Game/User/UserChallengeManager.h"
#include "Game/User/UserMainLevelIdleManager.h"
#include "Game/User/UserManager.h"

namespace velmarsk {

void UserModels::Load() {
  // Each is guarded by itself: a model that was skipped would go on to save its old values under the new account.
  Guard("loading talents", [] { TalentController::Instance().Init(); });
  Guard("loading buffs", [] { UserBuffAttributeManager::Instance().Init(); });
  Guard("loading unlocks", [] { UnLockManager::Instance().Reload(); });
  Guard("loading the player", [] { UserManager::Instance().Init(); });
  Guard("loading equipment", [] { EquipController::Instance().Init(); });
  Guard("loading cars", [] { UserCarManager::Instance().Load(); });
  Guard("loading chapter records", [] { UserChallengeManager::Instance().Load(); });
  Guard("loading gold-shop claims", [] { UserMainLevelIdleManager::Instance().Load(); });
}

}  // namespace velmarsk
