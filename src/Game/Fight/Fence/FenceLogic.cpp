/*
 * Listens to the fence view's trigger and halts enemy characters there; damage to the role is the
 * model's work, not this class's.
 */
#include "Game/Fight/Fence/FenceLogic.h"

#include "Engine/Physics/Collider.h"
#include "Game/Fight/Character/ICharacter.h"
#include "Game/Fight/FightTools.h"

namespace velmarsk {

void FenceLogic::OnBase() {
  FightGameLogic::OnBase();
  View().OnTriggerEnterAction += {this, &FenceLogic::OnFenceTrigger};
}

void FenceLogic::OnFenceTrigger(Collider& other) {
  // A collider that yields no character gives null, which the test below filters out before asking
  // for a faction.
  const std::shared_ptr<ICharacter> character = FightTools::GetCharacterWithCollider(Ref<Collider>(&other));
  // Enemies stop at the fence; the role walks through.
  if (character && character->Faction() == FightConst::Faction::TeamEnemy) {
    character->StartMove(false);
  }
}

}  // namespace velmarsk
