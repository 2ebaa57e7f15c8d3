/*
 * Tries the pool first and instantiates the cached template only when nothing is resting there;
 * either way the object is moved, so a reused one doesn't keep its old place.
 */
#include "Game/Fight/Builder/BuilderAssets.h"

#include "Core/Load/LoadManager.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Template.h"

namespace velmarsk {

Ref<GameObject> TakeCharacterObject(std::string_view path, Vec3 position) {
  Ref<GameObject> obj = PoolManager::Instance().Get(path);
  if (!obj) {
    const AssetPtr<Template> source = LoadManager::Instance().Load<Template>(path, kCached);
    obj = source ? Instantiate(source) : nullptr;
  }
  if (obj) {
    obj->SetPosition(position);
  }
  return obj;
}

}  // namespace velmarsk
