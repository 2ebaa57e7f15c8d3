/*
 * Replaces a hit crate with its flying boards. The logic reads the crate's velocity, hides and
 * freezes the crate, wakes each board and throws it, then has the view start the destroyer and
 * play the sound. A board tied to a self-resetting crate times its own flight and reports back
 * when it goes.
 */
#include "Game/Car/Element/SpriteMapElementLow.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Time.h"
#include "Engine/Physics/Colliders.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Car/Element/SkeletalMapElementLowBase.h"

namespace velmarsk {
namespace {

constexpr float kSmallestSpeed = 0.00001f;
constexpr float kLeastSpeedUp = 0.85f;
constexpr float kMostSpeedUp = 1.8f;
/// Degrees a second.
constexpr float kLeastSpin = 40;
constexpr float kMostSpin = 70;
constexpr float kLeastBrakeForce = 3;
constexpr float kMostBrakeForce = 7;

}  // namespace

void ObstaclePart::AddForce(Vec3 velocity) {
  const Vec2 flat(velocity);
  const float speed = glm::length(flat);
  Random& random = Random::Shared();
  const float factor = random.Range(kLeastSpeedUp, kMostSpeedUp);
  // The test keeps a crate at rest from dividing by zero; its boards get no speed but still spin.
  // Otherwise the direction stays and the speed is scaled: 2 becomes something between 1.7 and
  // 3.6.
  rb2D->SetVelocity(speed < kSmallestSpeed ? Vec2(0) : flat / speed * speed * factor);
  rb2D->SetAngularVelocity(random.Range(kLeastSpin, kMostSpin));
  _flying = 0;
}

void ObstaclePart::Update() {
  // A negative time means not flying, and a part without a crate is never timed here.
  if (!crate || _flying < 0) {
    return;
  }
  _flying += Time::Delta();
  if (_flying >= lifetime) {
    _flying = -1;
    Object().SetActive(false);
    crate->AddDestroyedPart();
  }
}

void SpriteMapElementLowBase::StartFracture() {
  _isTriggered = true;
  EnableDestroyer();
  DisableColliders(triggerGameObject.Get());
  PlaySound();
}

float SpriteMapElementLowLogic::ThrowFactor(float speed) {
  // A crate at 0.4 gives its boards 0.8 and one at 0.6 gives 0.72, before AddForce applies its
  // random factor.
  if (speed > 0.1f && speed <= 0.5f) {
    return 2;
  }
  if (speed > 0.5f && speed <= 1) {
    return 1.2f;
  }
  return 1;
}

void SpriteMapElementLowLogic::OnStart() {
  LogicOf::OnStart();
  cratePartsCount = static_cast<int>(_view->obstacleParts.size());
  _partPositions.clear();
  _partRotations.clear();
  for (const Ref<ObstaclePart>& part : _view->obstacleParts) {
    _partPositions.push_back(part->Object().LocalPosition());
    _partRotations.push_back(part->Object().LocalRotation());
  }
  _view->brakeForce = Random::Shared().Range(kLeastBrakeForce, kMostBrakeForce);
}

void SpriteMapElementLowLogic::OnCollisionEnter2D(const Collision& /*collision*/, ItemSplitTrigger& /*relay*/) {
  StartFracture();
}

void SpriteMapElementLowLogic::StartFracture() {
  if (_isFractured) {
    return;
  }
  _isFractured = true;
  // Taken before the body turns static, as the boards need the speed the crate was moving at.
  const Vec2 velocity = _view->rb2D->Velocity();
  _view->spriteRenderer->SetEnabled(false);
  _view->rb2D->SetKind(RigidBody::Kind::Static);
  _view->boxColl2D->SetEnabled(false);
  const float speed = glm::length(velocity);
  for (const Ref<ObstaclePart>& part : _view->obstacleParts) {
    part->Object().SetActive(true);
    Log::Debug("velocity.magnitude 大力 = {}", speed);
    part->AddForce(Vec3(velocity * ThrowFactor(speed), 0));
  }
  _view->StartFracture();
}

}  // namespace velmarsk
