/*
 * Prepares the zombie's body, plays its walk and carries out the steps that its logic asks for.
 * The skeleton's events are passed on unchanged through `OnSkeletalEventCallBackAction`, from
 * waking until destruction. Without `rb` the setup of the body is skipped and steps do nothing.
 */
#include "Game/Car/Element/SkeletalMapElementBase.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Base/Time.h"
#include "Engine/Physics/RigidBody.h"
#include "Game/Car/Element/SkeletonRagdoll2DWithEffect.h"

namespace velmarsk {
namespace {

constexpr std::string_view kWalk = "walk";
constexpr float kMass = 5;
constexpr float kLowerCentre = 0.6f;

}  // namespace

void SkeletalMapElementBase::OnAwake() {
  MapElementBase::OnAwake();
  if (rb) {
    rb->SetCenterOfMass(rb->CenterOfMass() - Vec2(0, kLowerCentre));
    rb->SetMass(kMass);
    // Has to be set before the ragdoll is applied, because Apply copies it to the root body.
    skeletonRagdoll->rootMass = rb->Mass();
  }
  skeletonAnimation->onEvent += {this, &SkeletalMapElementBase::HandleEvent};
}

void SkeletalMapElementBase::OnDestroyed() {
  if (skeletonAnimation) {
    skeletonAnimation->onEvent -= {this, &SkeletalMapElementBase::HandleEvent};
  }
  MapElementBase::OnDestroyed();
}

void SkeletalMapElementBase::DoMove() {
  skeletonAnimation->Play(kWalk, true);
  skeletonAnimation->speed = walkAnimationSpeed;
}

void SkeletalMapElementBase::MoveUpdateDir(Vec2 direction) {
  if (!rb) {
    return;
  }
  GameObject& figure = skeletonAnimation->Object();
  Vec3 scale = figure.LocalScale();
  // The unflipped figure faces left, so a move to the right needs a negative x scale: 0.5 becomes
  // -0.5. Taking the absolute value first keeps repeated calls from flipping it back. A direction
  // with no x part faces left.
  scale.x = direction.x > 0 ? -std::abs(scale.x) : std::abs(scale.x);
  figure.SetLocalScale(scale);
  const Vec2 position(Object().Position());
  // The distance is speed times the fixed step, so this must be called once per physics step for
  // `walkSpeed` to hold.
  rb->MoveTo(position + direction * walkSpeed * Time::kFixedStep);
}

void SkeletalMapElementBase::StartFracture() {
  DisableColliders(triggerGameObject.Get());
  DisableColliders(bulletTriggerGameObject.Get());
}

void SkeletalMapElementBase::HandleEvent(std::string_view eventName) {
  OnSkeletalEventCallBackAction(eventName);
}

}  // namespace velmarsk
