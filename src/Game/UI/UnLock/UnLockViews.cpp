/*
 * Registers the lock item as a component, not as a view with a logic class.
 */
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Control.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/UnLock/LockItem.h"

namespace velmarsk {

void RegisterUnLockViews() {
  RegisterComponents<LockItem>();
}

}  // namespace velmarsk
