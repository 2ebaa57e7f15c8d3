/*
 * Makes a new attributes object for each call and hands it out as a shared pointer; the factory
 * itself keeps no state. Weapon and bullet ids go straight to the constructors, so whatever those
 * throw reaches the caller.
 */
#include "Game/Fight/Attributes/AttrFactory.h"

#include "Engine/Base/Registry.h"
#include "Game/Fight/Attributes/BulletAttr.h"
#include "Game/Fight/Attributes/EnemyAttr.h"
#include "Game/Fight/Attributes/RoleAttr.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Factory/Factory.h"

namespace velmarsk {

std::shared_ptr<RoleAttr> AttrFactory::CreateRoleAttr() {
  return std::make_shared<RoleAttr>();
}

std::shared_ptr<EnemyAttr> AttrFactory::CreateEnemyAttr() {
  return std::make_shared<EnemyAttr>();
}

std::shared_ptr<WeaponAttribute> AttrFactory::CreateWeaponAttribute(int id) {
  return std::make_shared<WeaponAttribute>(id);
}

std::shared_ptr<BulletAttr> AttrFactory::CreateBulletAttr(int id) {
  return std::make_shared<BulletAttr>(id);
}

IAttrFactory& Factory::GetAttrFactory() {
  return Registry::Get<AttrFactory>();
}

}  // namespace velmarsk
