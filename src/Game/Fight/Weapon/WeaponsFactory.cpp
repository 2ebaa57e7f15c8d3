/*
 * Turns a weapon id into a weapon that is ready to use: the table row is checked, the attributes
 * are built, their WeaponType picks the class, and MakeKind joins weapon, attributes and node. A
 * missing row, missing attributes or an unlisted type gives null, so callers must check the
 * result.
 */
#include "Game/Fight/Weapon/WeaponsFactory.h"

#include <string>

#include "Core/Pool/PoolManager.h"
#include "Engine/Base/Registry.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Attributes/AttrFactory.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Factory/Factory.h"
#include "Game/Fight/Weapon/WeaponCar.h"
#include "Game/Fight/Weapon/WeaponCustomShoot.h"
#include "Game/Fight/Weapon/WeaponHold.h"
#include "Game/Fight/Weapon/WeaponRayShoot.h"
#include "Game/Table/TableManager.h"

namespace velmarsk {
namespace {

// Kind must have a kNodeName: it becomes the weapon's name and is also the key under which the
// pool is asked for a node.
template <class Kind>
std::shared_ptr<AbstractWeapon> MakeKind(std::shared_ptr<WeaponAttribute> attr) {
  auto weapon = std::make_shared<Kind>();
  weapon->ObjName = std::string(Kind::kNodeName);
  Ref<GameObject> node = PoolManager::Instance().Get(weapon->ObjName);
  // When the pool has no node to give, a new one is created under the same name.
  if (!node) {
    node = GameObject::Create(weapon->ObjName);
  }
  weapon->SetWeaponAttr(std::move(attr));
  weapon->SetGameObject(node);
  return weapon;
}

}  // namespace

IWeaponFactory& Factory::GetWeaponFactory() {
  return Registry::Get<WeaponsFactory>();
}

std::shared_ptr<AbstractWeapon> WeaponsFactory::CreateWeaponWithId(int weaponId) {
  // A weapon named by a skill, trigger or action without a row of its own makes no weapon.
  if (!Tables().TbBattleWeaponNew.GetOrDefault(weaponId)) {
    return nullptr;
  }
  std::shared_ptr<WeaponAttribute> attr = Factory::GetAttrFactory().CreateWeaponAttribute(weaponId);
  if (!attr) {
    return nullptr;
  }
  using FightConst::WeaponTypeEnum;
  std::shared_ptr<AbstractWeapon> weapon;
  // The type is read before a case moves attr away. After the switch attr is null, so read the
  // attributes through the weapon from there on.
  switch (attr->WeaponType) {
    case WeaponTypeEnum::ShotCommon:
      weapon = MakeKind<WeaponCustomShoot>(std::move(attr));
      break;
    case WeaponTypeEnum::ShotRay:
      weapon = MakeKind<WeaponRayShoot>(std::move(attr));
      break;
    case WeaponTypeEnum::PosCreate:
      weapon = MakeKind<WeaponPosHold>(std::move(attr));
      break;
    case WeaponTypeEnum::BodyCreate:
      weapon = MakeKind<WeaponBodyHold>(std::move(attr));
      break;
    case WeaponTypeEnum::Car:
      weapon = MakeKind<WeaponCar>(std::move(attr));
      break;
    default:
      return nullptr;
  }
  // Comes after MakeKind, because only then does the weapon have both its attributes and its node.
  weapon->InitWeapon();
  return weapon;
}

}  // namespace velmarsk
