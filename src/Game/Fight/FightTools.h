#pragma once

#include <memory>
#include <set>
#include <span>
#include <string_view>

#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"
#include "Engine/Scene/Layers.h"
#include "Game/Fight/FightConst.h"

namespace velmarsk {

class Collider;
class GameObject;
class ICharacter;
class IDropItem;
class IFence;

/// A candidate of a target search: a collider and the key it is sorted by. A set of them keeps the first of several
/// candidates with the same key.
struct ColliderDistance {
  ColliderDistance(Ref<velmarsk::Collider> collider, float distance) : Collider(collider), Distance(distance) {}

  /// By key alone, so that a set holds one candidate per key.
  bool operator<(const ColliderDistance& other) const { return Distance < other.Distance; }
  /// The same collider, at a key equal but for rounding.
  bool operator==(const ColliderDistance& other) const;

  Ref<velmarsk::Collider> Collider;
  float Distance;
};

/// Candidates from the nearest key to the farthest.
using ColliderDistanceSet = std::set<ColliderDistance>;

/// What weapons, bullets, drops and spawning share: the way from a collider back to its battle object, attachment,
/// target selection and the overlap queries of the battle's layers.
namespace FightTools {

/// The actor whose view is on the collider's object or above it; null for none, and for a view whose logic is no
/// battle logic.
std::shared_ptr<ICharacter> GetCharacterWithCollider(const Ref<Collider>& collider);
/// The same for a pickup.
std::shared_ptr<IDropItem> GetDropItemWithCollider(const Ref<Collider>& collider);
/// The same for a fence.
std::shared_ptr<IFence> GetFenceWithCollider(const Ref<Collider>& collider);

/// Parents `child` under `parent` at `localPosition`.
void Attach(const Ref<GameObject>& parent, const Ref<GameObject>& child, Vec3 localPosition);
/// Parents `child` under the first of `parent` and its active descendants named `refName`, with unit scale and no
/// turn; under `parent` itself when none is. Nothing without a parent.
void AttachToRefPos(const Ref<GameObject>& parent, const Ref<GameObject>& child, std::string_view refName,
                    Vec3 localPosition);
/// An active object of the scene with that name, or empty.
Ref<GameObject> FindGameObject(std::string_view name);
/// The container itself when it has the name, else its first active descendant that has it, else empty.
Ref<GameObject> FindChildGameObject(const Ref<GameObject>& container, std::string_view name);
/// A target that exists, is not `own` and whose view is ready.
bool IsValidTrigger(const std::shared_ptr<ICharacter>& target, const std::shared_ptr<ICharacter>& own);

/// The direction from `a` to `b` turned by `angleDegrees` about z, `distance` long, from `a`; `a` itself when the two
/// coincide.
Vec3 GetRotatedPoint(Vec3 a, Vec3 b, float angleDegrees, float distance);
/// Inclusive on all four sides.
bool IsInArea(Vec2 point, Vec2 bottomLeft, Vec2 topRight);
/// x and y turned counter-clockwise; z becomes 0.
Vec3 RotateVector(Vec3 direction, float angleInDegrees);

/// The actors behind `colliders` that may be shot: ready, alive, neither `own` nor `exclude`. Keyed by the signed
/// height above `viewPosition` when `isEuclidean` is set, so that lower targets come first, else by the squared
/// distance. With `needSortDistance` only the `numberOfTargets` nearest stay. Empty for no colliders.
ColliderDistanceSet FireClosestTarget(std::span<const Ref<Collider>> colliders, int numberOfTargets, Vec3 viewPosition,
                                      const std::shared_ptr<ICharacter>& own, bool needSortDistance,
                                      const std::shared_ptr<ICharacter>& exclude, bool isEuclidean);

/// Every layer but "Map" and "Wall".
LayerMask GetExcludeLayer();

// The overlap queries write their hits into `colliders` from the first entry on and give how many they wrote. They
// never grow it, and empty the entries behind the last hit, so that a caller that reads the whole buffer sees this
// query's hits only.

/// ScreenRange: the view; AttackRange: as SetOverlapColliders; NoTrigger: nothing, and 0.
int SetOverlapCollidersWithTriggerType(FightConst::WeaponTriggerTypeEnum triggerType,
                                       std::span<Ref<Collider>> colliders, Vec3 position, float range,
                                       bool isEuclidean);
/// A circle of `range` around the position; with `isEuclidean` the view instead.
int SetOverlapColliders(std::span<Ref<Collider>> colliders, Vec3 position, float range, bool isEuclidean);
/// The main camera's view, grown on each side by 60 screen units.
int SetOverlapCollidersScreenRect(std::span<Ref<Collider>> colliders);
/// The area that the two screen queries cover.
Rect ScreenArea();

}  // namespace FightTools
}  // namespace velmarsk
