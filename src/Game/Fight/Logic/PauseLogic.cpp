/*
 * Gates a battle object's update hooks by the last pause broadcast. The broadcast just stores the
 * flag; the updates compare it with their own record and call the enter or exit hook on a change.
 */
#include "Game/Fight/Logic/PauseLogic.h"

#include "Core/Event/EventCenter.h"

namespace velmarsk {

void PauseLogic::OnStart() {
  FightGameLogic::OnStart();
  EventCenter::Instance().On<bool>(EventId::PAUSE_BEHAVIOUR_EVENT, {this, &PauseLogic::OnPauseEvent});
}

void PauseLogic::OnDestroyed() {
  FightGameLogic::OnDestroyed();
  EventCenter::Instance().Off<bool>(EventId::PAUSE_BEHAVIOUR_EVENT, {this, &PauseLogic::OnPauseEvent});
}

void PauseLogic::LateUpdate() {
  if (!Pause) {
    OnLateUpdate();
  }
}

void PauseLogic::OnUpdate() {
  if (Pause) {
    if (!std::exchange(_isPaused, true)) {
      OnPauseEnter();
    }
    return;
  }
  if (std::exchange(_isPaused, false)) {
    OnPauseExit();
  }
  OnPauseUpdate();
}

void PauseLogic::OnFixedUpdate() {
  if (Pause) {
    // Kept apart from the per-frame record, so that neither kind of update uses up the other's
    // change of state.
    if (!std::exchange(_isFixedPaused, true)) {
      OnFixedPauseEnter();
    }
    return;
  }
  if (std::exchange(_isFixedPaused, false)) {
    OnFixedPauseExit();
  }
  OnFixedPauseUpdate();
}

}  // namespace velmarsk
