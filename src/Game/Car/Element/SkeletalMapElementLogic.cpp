/*
 * Takes a zombie from its walk to its death. Animation events open and close `_canMove`, and while
 * it is open the fixed step moves the view towards the spawn point. A collision, or a direct call
 * of StartFracture, marks the zombie dead and works out a push; HitZombie then swaps the body and
 * colliders for the ragdoll, which takes that push. `_isZombieDead` guards the death and
 * `_ragdollApplied` the swap, so that further hits change nothing.
 */
#include "Game/Car/Element/SkeletalMapElementLogic.h"

#include "Core/Event/EventCenter.h"
#include "Core/Event/EventId.h"
#include "Engine/Base/Random.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Game/Car/CarConst.h"
#include "Game/Car/CarManager.h"
#include "Game/Car/Element/SkeletonRagdoll2DWithEffect.h"

namespace velmarsk {
namespace {

constexpr std::string_view kStepStarts = "nohadole";
constexpr std::string_view kStepEnds = "nohahore";
constexpr float kSmallestDistance = 0.00001f;

// Blows below the first speed throw with the weakest band, from the second on with the strongest.
constexpr float kHardBlow = 10;
constexpr float kHardestBlow = 20;
constexpr int kWeakPush[] = {5000, 6000};
constexpr int kHardPush[] = {10000, 12000};
constexpr int kHardestPush[] = {13000, 17000};

}  // namespace

float SkeletalMapElementLogic::PushStrength(float magnitude, Random& random) {
  // A blow of exactly 10 already belongs to the middle band, and one of exactly 20 to the
  // strongest. A blow of 12 draws from 10000 to 12000 and adds its own 12, so within a band the
  // speed hardly matters.
  const int* band = magnitude < kHardBlow ? kWeakPush : magnitude < kHardestBlow ? kHardPush : kHardestPush;
  return static_cast<float>(random.Range(band[0], band[1])) + magnitude;
}

Vec2 SkeletalMapElementLogic::RotateVector(Vec2 vector, float degrees) {
  const float c = std::cos(degrees * kDegreesToRadians);
  const float s = std::sin(degrees * kDegreesToRadians);
  return {vector.x * c - vector.y * s, vector.x * s + vector.y * c};
}

void SkeletalMapElementLogic::OnBase() {
  LogicOf::OnBase();
  _canMove = false;
}

void SkeletalMapElementLogic::OnEnabled() {
  LogicOf::OnEnabled();
  _view->OnSkeletalEventCallBackAction += {this, &SkeletalMapElementLogic::OnSkeletalEvent};
  _view->SetOnFixedUpdateAction({this, &SkeletalMapElementLogic::FixedStep});
  EventCenter::Instance().On<bool>(EventId::PauseCar, {this, &SkeletalMapElementLogic::OnPauseCar});
}

void SkeletalMapElementLogic::OnDisabled() {
  _view->OnSkeletalEventCallBackAction -= {this, &SkeletalMapElementLogic::OnSkeletalEvent};
  EventCenter::Instance().Off<bool>(EventId::PauseCar, {this, &SkeletalMapElementLogic::OnPauseCar});
  LogicOf::OnDisabled();
}

void SkeletalMapElementLogic::OnStart() {
  LogicOf::OnStart();
  _canMove = false;
  // The step events come from this clip, so the zombie stands still until the first of them
  // arrives.
  _view->DoMove();
}

void SkeletalMapElementLogic::OnSkeletalEvent(std::string_view eventName) {
  if (eventName == kStepStarts) {
    _canMove = true;
  } else if (eventName == kStepEnds) {
    _canMove = false;
  }
}

void SkeletalMapElementLogic::FixedStep() {
  // Without the focus the world stands still, and so do the zombies.
  if (_isPauseCar || !_canMove || !CarManager::Instance().HasFocus()) {
    return;
  }
  const Vec2 offset = Vec2(CarManager::Instance().GetSpawnPoint()) - Vec2(_view->Position());
  const float distance = glm::length(offset);
  // Dividing by the distance gives a direction of length one, so the pace does not depend on how
  // far the goal is: an offset of (3, 4) becomes (0.6, 0.8). At the goal itself the division would
  // be by zero, hence the zero direction.
  _view->MoveUpdateDir(distance < kSmallestDistance ? Vec2(0) : offset / distance);
}

void SkeletalMapElementLogic::OnCollisionEnter2D(const Collision& collision, ItemSplitTrigger& /*relay*/) {
  if (_isZombieDead || _ragdollApplied) {
    return;
  }
  const GameObject& other = collision.other.Object();
  const Layer layer = other.GetLayer();
  Vec2 basis;
  if (layer == Layer::Named(CarLayer::Car)) {
    // The blow follows the right axis of the struck part's parent, or the part's own when it has
    // no parent. For a bullet the zombie's right axis is used, whatever way the bullet flew.
    const Ref<GameObject> car = other.Parent();
    basis = car ? car->Right() : other.Right();
  } else if (layer == Layer::Named(CarLayer::RoleBullet)) {
    basis = _view->Object().Right();
  } else {
    return;
  }
  // With the lift of 30 degrees a basis of (1, 0) becomes about (0.87, 0.5).
  StartFracture(RotateVector(basis, kLiftDegrees), glm::length(collision.relativeVelocity));
}

void SkeletalMapElementLogic::StartFracture(Vec2 direction, float magnitude) {
  if (_isZombieDead) {
    return;
  }
  _isZombieDead = true;
  // Whatever killed it, it reacts to nothing more.
  _view->MarkTriggered();
  // Depends on `_isZombieDead` being set above, since it leaves a living zombie alone.
  StartDestroy();
  HitZombie(direction * PushStrength(magnitude, Random::Shared()));
  _view->StartFracture();
}

void SkeletalMapElementLogic::HitZombie(Vec2 force) {
  if (_ragdollApplied) {
    return;
  }
  _ragdollApplied = true;
  if (_view->rb) {
    _view->rb->SetVelocity(Vec2(0));
  }
  // This removes the walking body, and the loop below its colliders, before Apply creates the
  // limbs in the same place; otherwise the limbs would start out inside them.
  StopAnimation();
  for (const Ref<Collider>& collider : _view->colliders) {
    if (collider) {
      collider->SetEnabled(false);
    }
  }
  SkeletonRagdoll2DWithEffect& ragdoll = *_view->skeletonRagdoll;
  ragdoll.Apply();
  _view->PlaySound();
  // Apply fills this in, so the push has to come after it. It stays empty when no limb could be
  // built, and then there is nothing to throw.
  if (ragdoll.RootRigidbody) {
    ragdoll.RootRigidbody->ApplyForce(force);
  }
}

void SkeletalMapElementLogic::StopAnimation() {
  if (_view->rb) {
    _view->rb->Destroy();
    // Cleared along with the destruction, because MoveUpdateDir and OnPauseCar test this reference
    // to learn whether there is still a body.
    _view->rb = {};
  }
}

void SkeletalMapElementLogic::StartDestroy() {
  if (_isZombieDead) {
    _view->EnableDestroyer();
  }
}

void SkeletalMapElementLogic::OnPauseCar(bool paused) {
  // Stored before the check for a body, so that the flag is right even for a zombie that has none.
  _isPauseCar = paused;
  if (!_view->rb) {
    return;
  }
  _pausedMotion.Follow(*_view->rb, paused);
}

}  // namespace velmarsk
