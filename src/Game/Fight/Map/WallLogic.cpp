/*
 * Ties the wall to BloodUpdate between enabling and disabling; On and Off must name the same
 * event, payload type and handler, or the wall would go on listening after it is disabled.
 */
#include "Game/Fight/Map/WallLogic.h"

#include "Core/Event/EventCenter.h"
#include "Engine/Animation/Animator.h"

namespace velmarsk {

void WallLogic::OnEnabled() {
  LogicOf<WallBase>::OnEnabled();
  EventCenter::Instance().On<std::vector<int>>(EventId::BloodUpdate, {this, &WallLogic::OnBeHit});
}

void WallLogic::OnDisabled() {
  LogicOf<WallBase>::OnDisabled();
  EventCenter::Instance().Off<std::vector<int>>(EventId::BloodUpdate, {this, &WallLogic::OnBeHit});
}

void WallLogic::OnBeHit(const std::vector<int>& /*blood*/) {
  if (const Ref<Animator>& animator = View().animator) {
    animator->Play("Wall_Hit");
    animator->Play("Wall_Idle");
  }
}

}  // namespace velmarsk
