#include "Game/Scene/Home.h"

#include "Core/Load/LoadManager.h"
#include "Core/Sound/SoundManager.h"
#include "Core/Sound/SoundPath.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/ResPath.h"
#include "Game/Fight/FightManager.h"
#include "Game/Pay/IAPManager.h"

namespace velmarsk {

void Home::OnStart() {
  SoundManager::Instance().PlayMusic(SoundPath::BGM_HOME);
  UIManager& windows = UIManager::Instance();
  if (!windows.MainUI) {  // It lives under the window manager, and so outlasts battles and car runs.
    LoadManager::UILoad(ResPath::MAINUI)->SetParent(windows.MainUILayer);
    IAPManager::Instance().CheckAllConsume();
  }
  FightManager::Instance().BattleMainLevelGet();
}

}  // namespace velmarsk
