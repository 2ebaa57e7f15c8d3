/*
 * Builds a bullet in one pass: attributes by id, then an object from the pool or a fresh copy of
 * the template, then the parent, and last the binding of both to the bullet the caller supplied.
 * Normal and ray bullets share this path and differ only in how an empty parent is treated.
 */
#include "Game/Fight/Bullet/BulletFactory.h"

#include "Core/Load/LoadManager.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/Base/Registry.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Template.h"
#include "Game/Fight/Attributes/AttrFactory.h"
#include "Game/Fight/Attributes/BulletAttr.h"
#include "Game/Fight/Factory/Factory.h"

namespace velmarsk {

namespace {

constexpr std::string_view kBulletFolder = "Prefab/Fight/Bullet/";

// The same string is the pool's key, the template's load path and the bullet's ObjName, so all
// three must come from here.
std::string PathOf(const BulletAttr& attr) {
  return std::string(kBulletFolder) + attr.PrefabName;
}

/// The stats, the object at `position`, its parent, and the bullet bound to it; null without an object.
std::shared_ptr<AbstractBullet> Make(IBulletFactory& factory, std::shared_ptr<AbstractBullet> bullet, int bulletId,
                                     Vec3 position, const Ref<GameObject>& followTransform, bool alwaysParent) {
  std::shared_ptr<BulletAttr> attr = Factory::GetAttrFactory().CreateBulletAttr(bulletId);
  if (!attr) {
    return nullptr;
  }
  const Ref<GameObject> obj = factory.InitBulletWitchPrefabNew(*attr, position);
  if (!obj) {
    return nullptr;
  }
  // The object already stands at its position, and Keep::World holds it there under the new
  // parent. With an empty followTransform a normal bullet's object keeps its present parent, while
  // a ray's is detached.
  if (followTransform || alwaysParent) {
    obj->SetParent(followTransform, Keep::World);
  }
  // The path is read before the move below empties attr. The attributes are set before the object
  // because a logic's SetBullet copies animation names from them.
  bullet->ObjName = PathOf(*attr);
  bullet->BulletAttribute = std::move(attr);
  bullet->SetGameObject(obj);
  return bullet;
}

}  // namespace

IBulletFactory& Factory::GetBulletFactory() {
  return Registry::Get<BulletFactory>();
}

std::shared_ptr<AbstractBullet> BulletFactory::MakeNormalBullet(std::shared_ptr<AbstractBullet> bullet, int bulletId,
                                                                Vec3 position, const Ref<GameObject>& followTransform) {
  return Make(*this, std::move(bullet), bulletId, position, followTransform, false);
}

std::shared_ptr<AbstractBullet> BulletFactory::MakeRayBullet(std::shared_ptr<AbstractBullet> bullet, int bulletId,
                                                             Vec3 position, const Ref<GameObject>& followTransform) {
  return Make(*this, std::move(bullet), bulletId, position, followTransform, true);
}

// The position is set on both routes, since a pooled object still stands where it was last used.
Ref<GameObject> BulletFactory::InitBulletWitchPrefabNew(const BulletAttr& attr, Vec3 position) {
  const std::string path = PathOf(attr);
  Ref<GameObject> obj = PoolManager::Instance().Get(path);
  if (!obj) {
    const AssetPtr<Template> source = LoadManager::Instance().Load<Template>(path, kCached);
    obj = source ? Instantiate(source) : Ref<GameObject>();
  }
  if (obj) {
    obj->SetPosition(position);
  }
  return obj;
}

}  // namespace velmarsk
