/*
 * Applies layer, rotation and scale to a bullet's scene objects, skipping the body's changes when
 * no body is bound.
 */
#include "Game/Fight/Bullet/CommonBulletBase.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Layers.h"

namespace velmarsk {

namespace {

// Compared with a squared distance, so scales less than about 0.00001 apart count as equal.
constexpr float kSameScaleSquare = 9.9999994e-11f;

void SetLayerRecursively(GameObject& obj, Layer layer) {
  obj.SetLayer(layer);
  for (int i = 0; i < obj.ChildCount(); ++i) {
    SetLayerRecursively(*obj.Child(i), layer);
  }
}

}  // namespace

void CommonBulletBase::SetLayerMask(std::string_view layerName) {
  SetLayerRecursively(Object(), Layer::Named(layerName));
}

void CommonBulletBase::SetBulletBodyRotation(float angle) {
  if (bulletBody) {
    bulletBody->SetRotation(angle);
  }
}

void CommonBulletBase::SetBulletBodyScale(Vec3 scale) {
  if (!bulletBody) {
    return;
  }
  const Vec3 difference = bulletBody->LocalScale() - scale;
  // The squared length is compared directly, which spares a square root.
  if (glm::dot(difference, difference) >= kSameScaleSquare) {
    bulletBody->SetLocalScale(scale);
  }
}

}  // namespace velmarsk
