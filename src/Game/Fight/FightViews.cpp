/*
 * Makes the battle's loop known as a component type once called.
 */
#include "Engine/Scene/ComponentType.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/Fight/FightGameLoop.h"

namespace velmarsk {

void RegisterFightViews() {
  RegisterComponents<FightGameLoop>();
}

}  // namespace velmarsk
