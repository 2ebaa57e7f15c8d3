#include "Game/Fight/Warning/WarningTipLogic.h"

#include "Game/Fight/FightManager.h"
#include "Game/Fight/Warning/WarningTip.h"

namespace velmarsk {

void WarningTipLogic::OnEnabled() {
  PauseLogic::OnEnabled();
  // A pooled marker may come back during a pause, which it would otherwise hear of only at the next broadcast.
  Pause = FightManager::Instance().IsPause;
  View().SetOnUpdateAction({this, &WarningTipLogic::OnUpdate});
}

void WarningTipLogic::OnPauseUpdate() {
  if (const std::shared_ptr<WarningTip> tip = _ownerTip.lock()) {
    tip->OnUpdate();
  }
}

}  // namespace velmarsk
