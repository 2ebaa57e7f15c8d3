/*
 * Connects the view's two callbacks to the overridable hooks, after the base has enabled the logic
 * and until just before the base disables it.
 */
#include "Game/Car/Element/MapElementLogic.h"

namespace velmarsk {

void MapElementLogic::OnEnabled() {
  LogicOf::OnEnabled();
  _view->TriggerEnterCallback += {this, &MapElementLogic::TriggerEntered};
  _view->CollisionEnterCallback += {this, &MapElementLogic::CollisionEntered};
}

void MapElementLogic::OnDisabled() {
  _view->TriggerEnterCallback -= {this, &MapElementLogic::TriggerEntered};
  _view->CollisionEnterCallback -= {this, &MapElementLogic::CollisionEntered};
  LogicOf::OnDisabled();
}

}  // namespace velmarsk
