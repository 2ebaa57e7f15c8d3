/*
 * Registers the login's views, each pairing a base type with the class that stands for it, and
 * then LoginFlow, which goes in as a component and so names no base.
 */
#include "Core/View/RegisterView.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextInput.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/Login/DevLoginOptionItem.h"
#include "Game/Login/DevLoginOptions.h"
#include "Game/Login/Loading.h"
#include "Game/Login/Login.h"
#include "Game/Login/LoginFlow.h"

namespace velmarsk {

void RegisterLoginViews() {
  RegisterView<LoginBase, Login>();
  RegisterView<LoadingBase, Loading>();
  RegisterView<DevLoginOptionsBase, DevLoginOptions>();
  RegisterView<DevLoginOptionItemBase, DevLoginOptionItem>();
  RegisterComponents<LoginFlow>();
}

}  // namespace velmarsk
