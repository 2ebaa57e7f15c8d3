/*
 * Turns the hits of an overlap query into an ordered set of actors that may be shot. Each hit is
 * led back to its actor, tested against that actor's state and keyed by its collider's position;
 * the empty entries that a query leaves behind its last hit drop out first.
 */
#include <iterator>

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Attributes/ICharacterAttr.h"
#include "Game/Fight/Character/ICharacter.h"
#include "Game/Fight/FightTools.h"

// The target choices, which ask the actors themselves.

namespace velmarsk::FightTools {

bool IsValidTrigger(const std::shared_ptr<ICharacter>& target, const std::shared_ptr<ICharacter>& own) {
  return target && target != own && target->IsReadyGameObj();
}

ColliderDistanceSet FireClosestTarget(std::span<const Ref<Collider>> colliders, int numberOfTargets, Vec3 viewPosition,
                                      const std::shared_ptr<ICharacter>& own, bool needSortDistance,
                                      const std::shared_ptr<ICharacter>& exclude, bool isEuclidean) {
  ColliderDistanceSet targets;
  for (const Ref<Collider>& collider : colliders) {
    if (!collider) {
      continue;
    }
    const std::shared_ptr<ICharacter> character = GetCharacterWithCollider(collider);
    if (!character || character == own || !character->IsReadyGameObj() || character == exclude) {
      continue;
    }
    const std::shared_ptr<ICharacterAttr>& attr = character->GetCharacterAttr();
    if (!attr || attr->GetNowHp() <= 0) {
      continue;
    }
    const Vec3 position = collider->Object().Position();
    // From a view at y 5, a target at y 3 gets the height key -2 and comes before one at y 6 with
    // key 1.
    const float key =
        isEuclidean ? position.y - viewPosition.y : glm::dot(position - viewPosition, position - viewPosition);
    targets.emplace(collider, key);
    // Trimming after each insertion drops the farthest at once: with 2 targets wanted and keys 9,
    // 4, 1, the 9 goes when the 1 arrives.
    if (needSortDistance && static_cast<int>(targets.size()) > numberOfTargets) {
      targets.erase(std::prev(targets.end()));
    }
  }
  return targets;
}

}  // namespace velmarsk::FightTools
