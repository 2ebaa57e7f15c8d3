/*
 * Counts the cool-down frame by frame and, once it has run out, looks for a target and fires at
 * it. The target is held as a reference to the zombie's view, and its logic is fetched anew at
 * each use. OnFire is raised before the bullet is made; after StartFire the bullet's own logic
 * flies it.
 */
#include "Game/Car/Weapon/CarSimpleWeaponModule.h"

#include "Core/Load/LoadManager.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/Base/Host.h"
#include "Engine/Base/Time.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Template.h"
#include "Game/Car/CarConst.h"
#include "Game/Car/Driver/CarModelData.h"
#include "Game/Car/Element/SkeletalMapElementLogic.h"
#include "Game/Car/Weapon/CarSimpleBulletLogic.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"

namespace velmarsk {

Vec2 CarSimpleWeaponModule::_screenBottomLeft{0};
Vec2 CarSimpleWeaponModule::_screenTopRight{0};

void CarSimpleWeaponModule::Init(std::shared_ptr<CarModelData> data, Ref<GameObject> weaponTransform) {
  _data = std::move(data);
  _weaponTransform = weaponTransform;
}

bool CarSimpleWeaponModule::IsCdTime() {
  // The call that finds the time reached adds nothing itself: with a cool-down of 1 and frames of
  // 0.25, four calls count up and the fifth returns false. The count restarts even if no target is
  // then found.
  if (_calCdTime >= _data->WeaponAttr->WeaponCd) {
    _calCdTime = 0;
    return false;
  }
  _calCdTime += Time::Delta();
  return true;
}

void CarSimpleWeaponModule::OnUpdate() {
  // The null tests must come first, for IsCdTime reads through both pointers.
  if (!_data || !_data->WeaponAttr || IsCdTime()) {
    return;
  }
  SearchTarget();
  Fire();
}

SkeletalMapElementLogic* CarSimpleWeaponModule::Target() const {
  return target ? target->UILogic<SkeletalMapElementLogic>().Get() : nullptr;
}

void CarSimpleWeaponModule::SearchTarget() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !_weaponTransform) {
    return;
  }
  _screenBottomLeft = camera->ScreenToWorld({0, 0});
  _screenTopRight = camera->ScreenToWorld({kScreenSize.x - kRightMargin, kScreenSize.y});
  // The corners are sorted by component, so the Rect gets its smaller values first whichever way
  // the screen's axes run in the world.
  _results = Physics::CollidersInArea(
      Rect{glm::min(_screenBottomLeft, _screenTopRight), glm::max(_screenBottomLeft, _screenTopRight)},
      Layer::Named(CarLayer::CarMapItem).Mask());
  // The cut comes before the filter, so things on the layer that are not zombies count towards the
  // limit too.
  if (_results.size() > kMostResults) {
    _results.resize(kMostResults);
  }
  const float muzzleX = _weaponTransform->Position().x;
  for (const Ref<Collider>& collider : _results) {
    if (!collider || collider->Object().Tag() != CarTag::NormalZombie) {
      continue;
    }
    const Ref<SkeletalMapElementBase> zombie = collider->Object().GetComponentInParent<SkeletalMapElementBase>();
    if (!zombie || zombie->Object().Position().x < muzzleX) {
      continue;
    }
    const Ref<SkeletalMapElementLogic> logic = zombie->UILogic<SkeletalMapElementLogic>();
    if (logic && !logic->IsZombieDead()) {
      target = zombie;
      return;
    }
  }
}

void CarSimpleWeaponModule::Fire() {
  SkeletalMapElementLogic* zombie = Target();
  if (!zombie) {
    return;
  }
  // SearchTarget leaves the target as it was when it finds nobody, so this may be an earlier one
  // that has died since.
  if (zombie->IsZombieDead()) {
    target = {};
    return;
  }
  OnFire();
  CreateBullet();
}

void CarSimpleWeaponModule::CreateBullet() {
  SkeletalMapElementLogic* zombie = Target();
  if (!zombie || !_weaponTransform) {
    return;
  }
  Ref<GameObject> bullet = PoolManager::Instance().Get(kBulletPath);
  if (!bullet) {
    if (const AssetPtr<Template> source = LoadManager::Instance().Load<Template>(kBulletPath)) {
      bullet = Instantiate(source);
    }
  }
  if (!bullet) {
    return;
  }
  // This must precede StartFire, which finds the car's velocity through the bullet's parent.
  bullet->SetParent(_weaponTransform, Keep::World);
  bullet->SetPosition(_weaponTransform->Position());
  // The length matters as well as the direction: a target 10 units away gives a pace of 50 units a
  // second on top of the car's.
  const Vec2 direction = Vec2(zombie->GetHitTransform().Position()) - Vec2(_weaponTransform->Position());
  if (const Ref<CarSimpleBulletBase> view = bullet->GetComponent<CarSimpleBulletBase>()) {
    if (const Ref<CarSimpleBulletLogic> logic = view->UILogic<CarSimpleBulletLogic>()) {
      logic->StartFire(direction);
    }
  }
}

}  // namespace velmarsk
