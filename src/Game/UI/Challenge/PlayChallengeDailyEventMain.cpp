/*
 * Closes the window by the same UIManager entry that the challenge panels use.
 */
#include "Game/UI/Challenge/PlayChallengeDailyEventMain.h"

#include "Game/Common/UIManager.h"

namespace velmarsk {

void PlayChallengeDailyEventMain::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::PlayChallengeDailyEventMain);
}

}  // namespace velmarsk
