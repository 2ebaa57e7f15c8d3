/*
 * Registers the component types of the red-dot system in one call, the manager included; none has
 * a separate logic class.
 */
#include "Engine/Scene/ComponentType.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/RedDotSystem/RedDot.h"
#include "Game/UI/RedDotSystem/RedDotChecker.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"

namespace velmarsk {

void RegisterRedDotViews() {
  RegisterComponents<RedDotManager, RedDot, RedDot4Prefab, RedDotChecker>();
}

}  // namespace velmarsk
