/*
 * Finds the battle object behind a collider, places objects in the scene, and collects the
 * colliders that a weapon can reach. The lookups by collider share BattleLogicOf, which climbs the
 * hierarchy to the nearest view and takes its logic. The overlap queries filter by the mask of
 * GetExcludeLayer and write through Fill into a buffer that the caller owns. No state is kept here
 * between calls.
 */
#include "Game/Fight/FightTools.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Core/View/ComponentBase.h"
#include "Engine/Base/Cast.h"
#include "Engine/Base/Host.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Game/Fight/FightConst.h"
#include "Game/Fight/Logic/FightGameLogic.h"

namespace velmarsk {
namespace {

constexpr float kMinDirection = 0.00001f;

/// The battle logic of the view on the collider's object or above it.
Ref<FightGameLogic> BattleLogicOf(const Ref<Collider>& collider) {
  if (!collider) {
    return {};
  }
  // Asked on every hit, so both lookups use the remembered casts.
  for (const GameObject* object = &collider->Object(); object; object = object->Parent().Get()) {
    ComponentBase* view = nullptr;
    object->ForEachComponent<Component>([&](Component& component) {
      // The walk goes on over the remaining components, so this test keeps the first view found.
      if (!view) {
        view = RememberedCast<ComponentBase>(&component);
      }
    });
    // The nearest view decides. If its logic is not a battle logic the result is empty, and the
    // views further up are not asked.
    if (view) {
      const Ref<ComponentLogic> logic = view->UILogic<ComponentLogic>();
      FightGameLogic* fight = RememberedCast<FightGameLogic>(logic.Get());
      return fight ? Ref<FightGameLogic>(fight, logic) : Ref<FightGameLogic>{};
    }
  }
  return {};
}

// A vector no longer than kMinDirection becomes zero instead of being divided by its length, so
// two coinciding points give no direction rather than NaN.
Vec2 Normalised(Vec2 v) {
  const float length = glm::length(v);
  return length <= kMinDirection ? Vec2(0) : v / length;
}

/// Writes the hits from the first entry on, and empties the rest.
int Fill(std::span<Ref<Collider>> colliders, const std::vector<Ref<Collider>>& hits) {
  // Five hits in a buffer of three write three and return 3; the others are dropped. Two hits
  // write two and empty the third entry.
  const size_t count = std::min(colliders.size(), hits.size());
  std::copy_n(hits.begin(), count, colliders.begin());
  std::fill(colliders.begin() + static_cast<std::ptrdiff_t>(count), colliders.end(), Ref<Collider>{});
  return static_cast<int>(count);
}

}  // namespace

bool ColliderDistance::operator==(const ColliderDistance& other) const {
  if (Collider != other.Collider) {
    return false;
  }
  const float larger = std::max(std::abs(Distance), std::abs(other.Distance));
  // The tolerance grows with the distance: at 100 it is about 0.0001. The small floor is needed
  // for two distances of 0, where the relative part is 0 and the strict comparison below would
  // call them different.
  const float tolerance = std::max(larger * 1e-6f, std::numeric_limits<float>::denorm_min() * 8);
  return std::abs(Distance - other.Distance) < tolerance;
}

namespace FightTools {

// Null for an empty collider, and also when no view with a battle logic is found for it.
std::shared_ptr<ICharacter> GetCharacterWithCollider(const Ref<Collider>& collider) {
  const Ref<FightGameLogic> logic = BattleLogicOf(collider);
  return logic ? logic->GetCharacter() : nullptr;
}

std::shared_ptr<IDropItem> GetDropItemWithCollider(const Ref<Collider>& collider) {
  const Ref<FightGameLogic> logic = BattleLogicOf(collider);
  return logic ? logic->GetDropItem() : nullptr;
}

std::shared_ptr<IFence> GetFenceWithCollider(const Ref<Collider>& collider) {
  const Ref<FightGameLogic> logic = BattleLogicOf(collider);
  return logic ? logic->GetFence() : nullptr;
}

void Attach(const Ref<GameObject>& parent, const Ref<GameObject>& child, Vec3 localPosition) {
  // The parent is set first, because the local position is meant relative to it. Scale and
  // rotation stay as they are.
  child->SetParent(parent);
  child->SetLocalPosition(localPosition);
}

void AttachToRefPos(const Ref<GameObject>& parent, const Ref<GameObject>& child, std::string_view refName,
                    Vec3 localPosition) {
  if (!parent) {
    return;
  }
  // The search skips inactive objects, so a reference object that is switched off counts as
  // missing and the child goes directly under the parent.
  const Ref<GameObject> ref = FindChildGameObject(parent, refName);
  if (!ref) {
    Attach(parent, child, localPosition);
    return;
  }
  child->SetParent(ref);
  child->SetLocalPosition(localPosition);
  // Scale and rotation are reset only on this path; the fallback through Attach leaves them alone.
  child->SetLocalScale(1.0f);
  child->SetLocalRotation(0);
}

Ref<GameObject> FindGameObject(std::string_view name) {
  Ref<GameObject> found;
  Scene::Instance().Root().Walk(Inactive::Skip, [&](GameObject& object) {
    if (object.IsActiveInHierarchy() && object.Name() == name) {
      found = &object;
      // Returning false ends the walk, so with several objects of one name the first in walk order
      // is taken.
      return false;
    }
    return true;
  });
  return found;
}

Ref<GameObject> FindChildGameObject(const Ref<GameObject>& container, std::string_view name) {
  if (!container) {
    return {};
  }
  Ref<GameObject> found;
  container->Walk(Inactive::Skip, [&](GameObject& object) {
    // The container itself may match while inactive; an object below it must be active in the
    // hierarchy.
    if (object.Name() == name && (&object == container.Get() || object.IsActiveInHierarchy())) {
      found = &object;
      return false;
    }
    return true;
  });
  return found;
}

// Only the direction from a to b counts, not how far apart they are. With a at the origin, b at
// (3, 0), 90 degrees and distance 2, the result is (0, 2). When both points coincide the result is
// a itself.
Vec3 GetRotatedPoint(Vec3 a, Vec3 b, float angleDegrees, float distance) {
  const Vec2 direction = Normalised(Vec2(b - a));
  const Vec3 turned = RotateVector(Vec3(direction, 0), angleDegrees);
  // Normalised again, so that rounding in the rotation does not change the distance.
  const Vec2 unit = Normalised(Vec2(turned));
  return a + Vec3(unit * distance, 0);
}

// All four bounds count as inside. The corners must be given in order, since swapped ones contain
// no point.
bool IsInArea(Vec2 point, Vec2 bottomLeft, Vec2 topRight) {
  return point.x >= bottomLeft.x && point.x <= topRight.x && point.y >= bottomLeft.y && point.y <= topRight.y;
}

Vec3 RotateVector(Vec3 direction, float angleInDegrees) {
  const float radians = glm::radians(angleInDegrees);
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  // A positive angle turns from the x axis towards the y axis: (1, 0) by 90 degrees gives (0, 1).
  // The z of the input is dropped.
  return {direction.x * c - direction.y * s, direction.x * s + direction.y * c, 0};
}

LayerMask GetExcludeLayer() {
  // The complement of map and wall: the result is the set of layers that the queries do hit, not
  // the set left out.
  return ~Layer::MaskOf({FightConst::FightLayer::Map, FightConst::FightLayer::Wall});
}

Rect ScreenArea() {
  const Ref<Camera> camera = Camera::Main();
  const Rect view = camera ? camera->View() : Rect{Vec2(0), kScreenSize};
  // The margin scales with the view, so a view half as tall as the screen size gets half of
  // SceneOffset. Without a camera the ratio is 1. The same margin is used on all four sides.
  const float margin = FightConst::FightCodeConfig::SceneOffset * view.Height() / kScreenSize.y;
  return {view.min - Vec2(margin), view.max + Vec2(margin)};
}

int SetOverlapCollidersWithTriggerType(FightConst::WeaponTriggerTypeEnum triggerType,
                                       std::span<Ref<Collider>> colliders, Vec3 position, float range,
                                       bool isEuclidean) {
  // Position, range and isEuclidean matter only for AttackRange. A type not listed returns 0 and
  // leaves the buffer untouched, so the caller must go by the count and not by the entries.
  switch (triggerType) {
    case FightConst::WeaponTriggerTypeEnum::ScreenRange:
      return SetOverlapCollidersScreenRect(colliders);
    case FightConst::WeaponTriggerTypeEnum::AttackRange:
      return SetOverlapColliders(colliders, position, range, isEuclidean);
    default:
      return 0;
  }
}

int SetOverlapColliders(std::span<Ref<Collider>> colliders, Vec3 position, float range, bool isEuclidean) {
  // When this is set, position and range are ignored and the whole screen area is searched, just
  // as in SetOverlapCollidersScreenRect. Only the other case searches a circle around the
  // position.
  if (isEuclidean) {
    return Fill(colliders, Physics::CollidersInArea(ScreenArea(), GetExcludeLayer()));
  }
  return Fill(colliders, Physics::CollidersInCircle(Vec2(position), range, GetExcludeLayer()));
}

int SetOverlapCollidersScreenRect(std::span<Ref<Collider>> colliders) {
  return Fill(colliders, Physics::CollidersInArea(ScreenArea(), GetExcludeLayer()));
}

}  // namespace FightTools
}  // namespace velmarsk
