#include "Game/Car/Element/NumericalMapElement.h"

#include "Game/Car/CarManager.h"

namespace velmarsk {

void NumericalMapElementLogic::OnTriggerAttackEnter(Collider& /*other*/, ItemSplitTrigger& /*relay*/) {
  CarManager::Instance().AddCarNumerical(kValue);
  _view->StartDestroy();
}

}  // namespace velmarsk
