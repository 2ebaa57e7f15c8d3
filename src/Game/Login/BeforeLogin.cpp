/*
 * Runs two initialisers in a fixed order, the platform manager before UIDataExtend.
 */
#include "Game/Login/BeforeLogin.h"

#include "Game/Common/UIDataExtend.h"
#include "Game/Platforms/PlatformManager.h"

namespace velmarsk {

void BeforeLogin::Init() {
  PlatformManager::Instance().Init();
  UIDataExtend::Init();
}

}  // namespace velmarsk
