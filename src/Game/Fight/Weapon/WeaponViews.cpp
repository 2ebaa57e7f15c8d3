/*
 * Pairs the weapon node's view with BaseWeaponLogic, the logic that runs behind it.
 */
#include "Core/View/RegisterView.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/Fight/Weapon/BaseWeaponLogic.h"
#include "Game/Fight/Weapon/CommonWeaponBase.h"

namespace velmarsk {

void RegisterFightWeaponViews() {
  RegisterView<CommonWeaponBase, BaseWeaponLogic>();
}

}  // namespace velmarsk
