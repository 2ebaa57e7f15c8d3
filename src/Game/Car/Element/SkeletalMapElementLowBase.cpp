/*
 * Breaks a crate into its boards and restores it when they are gone. The start records where the
 * boards rest; a collision then hides the crate, breaks it or leaves it as it is. Breaking hides
 * the crate's own sprite and collider and sends the boards off with its velocity. The boards
 * report back through AddDestroyedPart, and the last report puts them in their recorded places and
 * deactivates the crate.
 */
#include "Game/Car/Element/SkeletalMapElementLowBase.h"

#include "Engine/Base/Random.h"
#include "Engine/Physics/Colliders.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Car/Element/SpriteMapElementLow.h"

namespace velmarsk {
namespace {

constexpr float kLeastBrakeForce = 3;
constexpr float kMostBrakeForce = 7;

}  // namespace

void SkeletalMapElementLowBase::WhenStarted() {
  cratePartsPosition.clear();
  cratePartsRotation.clear();
  for (const Ref<ObstaclePart>& part : obstacleParts) {
    cratePartsPosition.push_back(part->Object().LocalPosition());
    cratePartsRotation.push_back(part->Object().Rotation());
  }
  cratePartsCount = static_cast<int>(obstacleParts.size());
  brakeForce = Random::Shared().Range(kLeastBrakeForce, kMostBrakeForce);
}

void SkeletalMapElementLowBase::WhenCollisionBegan(const Collision& collision) {
  if (isDestroyed) {
    return;
  }
  const Layer layer = collision.other.Object().GetLayer();
  // Tested first, so a layer that is both vanishing and smashing makes the crate vanish, with no
  // boards released.
  if (layer == vanishLayer) {
    Object().SetActive(false);
    Object().SetRotation(0);
  } else if (layer == smashLayer || glm::length(collision.relativeVelocity) > brakeForce) {
    Destroy();
  }
}

void SkeletalMapElementLowBase::Destroy() {
  isDestroyed = true;
  // Read before the body turns static, so that the boards get the speed the crate was moving at.
  const Vec2 velocity = rb2D->Velocity();
  spriteRenderer->SetEnabled(false);
  rb2D->SetKind(RigidBody::Kind::Static);
  boxColl2D->SetEnabled(false);
  for (const Ref<ObstaclePart>& part : obstacleParts) {
    part->Object().SetActive(true);
    part->AddForce(Vec3(velocity, 0));
  }
}

void SkeletalMapElementLowBase::AddDestroyedPart() {
  ++destroyedCratePartsCount;
  // With four boards, the first three reports only count and the fourth resets.
  if (destroyedCratePartsCount >= cratePartsCount) {
    ResetCrate();
  }
}

void SkeletalMapElementLowBase::ResetCrate() {
  destroyedCratePartsCount = 0;
  // Turned back before the boards are placed, since turning it afterwards would carry along those
  // that hang below it.
  Object().SetRotation(0);
  // The second bound covers a reset before the start, when no places have been recorded yet.
  for (size_t i = 0; i < obstacleParts.size() && i < cratePartsPosition.size(); ++i) {
    GameObject& part = obstacleParts[i]->Object();
    part.SetActive(false);
    part.SetRotation(cratePartsRotation[i]);
    part.SetLocalPosition(cratePartsPosition[i]);
  }
  boxColl2D->SetEnabled(true);
  spriteRenderer->SetEnabled(true);
  rb2D->SetKind(RigidBody::Kind::Dynamic);
  if (Object().IsActiveSelf()) {
    Object().SetActive(false);
  }
}

}  // namespace velmarsk
