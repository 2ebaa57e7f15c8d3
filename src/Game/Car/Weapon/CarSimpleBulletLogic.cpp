#include "Game/Car/Weapon/CarSimpleBulletLogic.h"

#include "Core/Pool/PoolManager.h"
#include "Engine/Base/Time.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Render/Camera.h"
#include "Game/Car/Weapon/CarSimpleWeaponModule.h"

namespace velmarsk {

void CarSimpleBulletLogic::OnEnabled() {
  LogicOf::OnEnabled();
  _view->rb->SetSimulated(true);
  _view->SetOnUpdateAction({this, &CarSimpleBulletLogic::FrameStep});
  _view->OnColliderEndPointAction = {this, &CarSimpleBulletLogic::OnColliderEndPoint};
  _view->OnZombieHit = {this, &CarSimpleBulletLogic::OnZombieHit};
}

void CarSimpleBulletLogic::OnDisabled() {
  _view->OnColliderEndPointAction = {};
  _view->OnZombieHit = {};
  LogicOf::OnDisabled();
}

void CarSimpleBulletLogic::StartFire(Vec2 direction) {
  _fireDirection = Vec3(direction, 0);
  _startFire = true;
  _flight = 0;
  UpdateAngle(_fireDirection);
  // The body carries it, so that a fast shot meets what it passes.
  _view->rb->SetSimulated(true);
  FollowCarrier();
  _view->rb->SetAngularVelocity(0);
}

void CarSimpleBulletLogic::FollowCarrier() {
  // It flies as a child of the muzzle would: its own pace on top of the car's, so that the car never overtakes it.
  const Ref<GameObject> muzzle = _view->Object().Parent();
  const Ref<RigidBody> carrier = muzzle ? muzzle->GetComponentInParent<RigidBody>() : nullptr;
  const Vec2 carried = carrier ? carrier->Velocity() : Vec2(0);
  _view->rb->SetVelocity(Vec2(_fireDirection) * kSpeedFactor + carried);
}

void CarSimpleBulletLogic::UpdateAngle(Vec3 direction) {
  _view->SetBulletBodyRotation(AngleOf(Vec2(direction)));
}

void CarSimpleBulletLogic::FrameStep() {
  // A frozen world holds the shot where it is, and its time of flight with it.
  if (!_startFire || Physics::IsFrozen()) {
    return;
  }
  FollowCarrier();
  _flight += Time::Delta();
  const Ref<Camera> camera = Camera::Main();
  const Vec2 position(_view->Position());
  bool offScreen = false;
  if (camera) {
    const Rect view = camera->View();
    offScreen = position.x < view.min.x - kOffScreenMargin || position.x > view.max.x + kOffScreenMargin ||
                position.y < view.min.y - kOffScreenMargin || position.y > view.max.y + kOffScreenMargin;
  }
  if (offScreen || _flight >= kLongestFlight) {
    BackToPool();
  }
}

void CarSimpleBulletLogic::OnZombieHit() {
  if (_startFire) {
    BackToPool();
  }
}

void CarSimpleBulletLogic::BackToPool() {
  _view->rb->SetSimulated(false);
  _startFire = false;
  PoolManager::Instance().Push(CarSimpleWeaponModule::kBulletPath, Ref<GameObject>(_view->Object()));
}

}  // namespace velmarsk
