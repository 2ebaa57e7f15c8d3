/*
 * Pairs the lobby's HomeBase with Home, which holds its logic.
 */
#include "Core/View/RegisterView.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/Scene/Home.h"

namespace velmarsk {

void RegisterSceneViews() {
  RegisterView<HomeBase, Home>();
}

}  // namespace velmarsk
