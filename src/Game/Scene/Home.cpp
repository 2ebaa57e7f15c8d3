#include "Game/Scene/Home.h"

#include "Core/Load/LoadManager.h"
#include "Core/Sound/SoundManager.h"
#include "Core/Sound/SoundPath.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/KeyId.h"
#include "Game/Const/ResPath.h"
#include "Game/Fight/FightManager.h"
#include "Game/Pay/IAPManager.h"
#include "Game/Tools/UITools.h"

namespace velmarsk {

void Home::OnStart() {
  SoundManager::Instance().PlayMusic(SoundPath::BGM_HOME);
  // Progress that cannot be saved is worth a word each time the player comes back to the lobby.
  if (Preferences::Instance().IsInTrouble()) {
    UITools::ShowWarningTip(KeyId::error_tips_save_failed);
  }
  UIManager& windows = UIManager::Instance();
  if (windows.MainUI) {  // It lives under the window manager, and so outlasts battles and car runs.
    return;
  }
  LoadManager::UILoad(ResPath::MAINUI)->SetParent(windows.MainUILayer);
  FightManager::Instance().BattleMainLevelGet();
  IAPManager::Instance().CheckAllConsume();
}

}  // namespace velmarsk
