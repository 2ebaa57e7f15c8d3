#include "Game/Fight/Systems/WeaponSystem.h"

#include <algorithm>

#include "Engine/Base/Time.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Projectile/AbstractProjectile.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"

namespace velmarsk {
namespace {

bool IsEndless(const AbstractProjectile& projectile) {
  const auto& weapon = projectile.OwnerWeapon;
  return weapon && weapon->GetWeaponAttr() && weapon->GetWeaponAttr()->BulletLife <= 0;
}

}  // namespace

void WeaponSystem::OnUpdate() {
  if (Manager.IsPause) {
    return;
  }
  // From the end, by index: a step may append, and what it appends first moves in the next frame. That holds for the
  // projectiles that the weapons fire in this frame too, so their count is taken before the weapons step.
  const size_t projectileCount = _projectiles.size();
  for (size_t i = _weapons.size(); i-- > 0;) {
    if (i >= _weapons.size()) {
      continue;
    }
    if (const std::shared_ptr<AbstractWeapon> weapon = _weapons[i]) {
      weapon->UpdateFireTimes();
      weapon->UpdateWeaponLifeTime();
    }
  }
  // Nothing takes a projectile out of the list before the pass is over, so the list keeps each alive through its step
  // even when the step appends and the list moves.
  const float delta = Time::Delta();
  for (size_t i = projectileCount; i-- > 0;) {
    if (i >= _projectiles.size()) {
      continue;
    }
    if (AbstractProjectile* projectile = _projectiles[i].get()) {
      projectile->OnUpdate(delta);
    }
  }
  const auto removed = [](const std::shared_ptr<AbstractProjectile>& projectile) {
    return projectile && projectile->IsWillBeRemove;
  };
  std::erase_if(_projectiles, removed);
  for (auto& [weaponId, list] : _projectilesNoDie) {
    std::erase_if(list, removed);
  }
}

void WeaponSystem::Release() {
  IFightSystem::Release();
  for (const auto& weapon : _weapons) {
    if (weapon) {
      weapon->Release();
    }
  }
  _weapons.clear();
}

void WeaponSystem::AddWeapon(std::shared_ptr<AbstractWeapon> weapon) {
  if (weapon) {
    _weapons.push_back(std::move(weapon));
  }
}

void WeaponSystem::RemoveWeapon(const std::shared_ptr<AbstractWeapon>& weapon) {
  if (const auto found = std::ranges::find(_weapons, weapon); found != _weapons.end()) {
    _weapons.erase(found);
  }
}

void WeaponSystem::AddProjectile(std::shared_ptr<AbstractProjectile> projectile) {
  if (!projectile) {
    return;
  }
  if (IsEndless(*projectile)) {
    _projectilesNoDie[projectile->OwnerWeapon->GetWeaponAttr()->WeaponId].push_back(projectile);
  }
  _projectiles.push_back(std::move(projectile));
}

std::vector<std::shared_ptr<AbstractProjectile>> WeaponSystem::GetNoDieAbstractProjectiles(int weaponId) const {
  const auto* list = _projectilesNoDie.Find(weaponId);
  return list ? *list : std::vector<std::shared_ptr<AbstractProjectile>>{};
}

void WeaponSystem::RecycleAllProjectiles() {
  // Every endless projectile is also in the main list, so each projectile is told once.
  const std::vector<std::shared_ptr<AbstractProjectile>> projectiles = _projectiles;
  for (const auto& projectile : projectiles) {
    if (projectile) {
      projectile->PreToRecycle();
    }
  }
}

}  // namespace velmarsk
