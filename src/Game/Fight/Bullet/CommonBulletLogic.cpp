/*
 * Stands between a bullet and its view: contacts reported by the view go to the bullet, and the
 * bullet's changes of place, angle, size and layer go to the view. OnBase must run first, as it
 * hooks up the contacts and records the body's scale.
 */
#include "Game/Fight/Bullet/CommonBulletLogic.h"

#include <cmath>

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Bullet/AbstractBullet.h"

namespace velmarsk {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

void CommonBulletLogic::OnBase() {
  LogicOf::OnBase();
  _view->OnTriggerEnterCallback = {this, &CommonBulletLogic::OnContactEnter};
  _view->OnTriggerExitCallback = {this, &CommonBulletLogic::OnContactExit};
  if (_view->bulletBody) {
    _bodyOriginScale = _view->bulletBody->LocalScale();
  }
}

// A contact that arrives during a pause is dropped, not stored for later.
void CommonBulletLogic::OnContactEnter(Collider& collider, AttackColliderBase& /*proxy*/) {
  if (Pause) {
    return;
  }
  if (const std::shared_ptr<AbstractBullet> bullet = OwnBullet.lock()) {
    bullet->ContactBegin(collider);
  }
}

void CommonBulletLogic::OnContactExit(Collider& collider, AttackColliderBase& /*proxy*/) {
  if (Pause) {
    return;
  }
  if (const std::shared_ptr<AbstractBullet> bullet = OwnBullet.lock()) {
    bullet->ContactEnd(collider);
  }
}

void CommonBulletLogic::SetLayerMask(std::string_view layerName) {
  _view->SetLayerMask(layerName);
}

// Rates do not build up: from an original scale of 2, a rate of 1.5 gives 3, and a later rate of 1
// gives 2 again.
void CommonBulletLogic::SetBulletBodyScale(float rate) {
  _view->SetBulletBodyScale(_bodyOriginScale * rate);
}

Vec3 CommonBulletLogic::Position() const {
  return _view->Object().Position();
}

void CommonBulletLogic::SetPosition(Vec3 position) {
  _view->Object().SetPosition(position);
}

// A direction of (0, 1) gives 90 degrees; z is ignored.
void CommonBulletLogic::UpdateAngle(Vec3 direction) {
  _view->SetBulletBodyRotation(std::atan2(direction.y, direction.x) * kDegreesPerRadian);
}

}  // namespace velmarsk
