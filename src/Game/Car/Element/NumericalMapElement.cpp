/*
 * Adds a fixed 25 to the run's haul at the first touch, then swaps the picture for the collect
 * effect while the destroyer's delay runs.
 */
#include "Game/Car/Element/NumericalMapElement.h"

#include "Game/Car/CarManager.h"

namespace velmarsk {

void NumericalMapElementBase::StartDestroy() {
  EnableDestroyer();
  PlaySound();
  if (picture) {
    picture->SetActive(false);
  }
  if (collectEffect) {
    collectEffect->SetActive(true);
  }
}

void NumericalMapElementLogic::OnTriggerAttackEnter(Collider& /*other*/, ItemSplitTrigger& /*relay*/) {
  CarManager::Instance().AddCarNumerical(kValue);
  _view->StartDestroy();
}

}  // namespace velmarsk
