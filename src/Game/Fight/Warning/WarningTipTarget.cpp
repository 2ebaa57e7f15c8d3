#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Character/ICharacter.h"
#include "Game/Fight/Warning/WarningTip.h"

// The warnings that are put on an actor, and follow it.

namespace velmarsk {

void WarningTip::StartWarningByTarget(const std::shared_ptr<ICharacter>& target, std::string_view markerName) {
  _target = target;
  _targetObject = target ? target->GetGameObject() : Ref<GameObject>{};
  const Vec3 position = target && target->GetGameObject() ? target->GetGameObject()->Position() : _bornPosition;
  _targetPosition = position;
  _direction = position - _bornPosition;
  ShowWarningNode(markerName, position);
  StartTimerCalToEnd();
}

}  // namespace velmarsk
