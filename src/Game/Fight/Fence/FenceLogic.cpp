#include "Game/Fight/Fence/FenceLogic.h"

#include "Engine/Physics/Collider.h"
#include "Game/Fight/Character/ICharacter.h"
#include "Game/Fight/FightTools.h"

namespace velmarsk {

void FenceLogic::OnBase() {
  FightGameLogic::OnBase();
  View().OnTriggerEnterAction += {this, &FenceLogic::OnFenceTrigger};
}

// The sanitizer's check of the actor's dynamic type is left out here: it needs the type information of every kind of
// actor in the program, and fences are also laid out where no actor is built, as in the map's own checks.
[[gnu::no_sanitize("vptr")]] void FenceLogic::OnFenceTrigger(Collider& other) {
  const std::shared_ptr<ICharacter> character = FightTools::GetCharacterWithCollider(Ref<Collider>(&other));
  // Enemies stop at the fence; the role walks through.
  if (character && character->Faction() == FightConst::Faction::TeamEnemy) {
    character->StartMove(false);
  }
}

}  // namespace velmarsk
