/*
 * Registers the pickup view together with the logic that flies it to the role.
 */
#include "Core/View/RegisterView.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/Fight/Drop/DropElementBase.h"
#include "Game/Fight/Drop/DropElementLogic.h"

namespace velmarsk {

void RegisterFightDropViews() {
  RegisterView<DropElementBase, DropElementLogic>();
}

}  // namespace velmarsk
