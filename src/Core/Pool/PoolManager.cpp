#include "Core/Pool/PoolManager.h"

#include "Engine/Scene/GameObject.h"

namespace velmarsk {

Ref<GameObject> PoolManager::Get(std::string_view name) {
  const auto pool = _poolDic.find(name);
  while (pool != _poolDic.end() && !pool->second.empty()) {
    const Ref<GameObject> obj = pool->second.back();
    pool->second.pop_back();
    _resting.erase(obj);
    if (obj) {  // A car run leaves its scene without clearing the pools.
      obj->SetActive(true);
      return obj;
    }
  }
  return {};
}

void PoolManager::Push(std::string_view name, Ref<GameObject> obj) {
  constexpr size_t kLargestPool = 10000;
  if (!obj || !_resting.insert(obj).second) {
    return;
  }
  auto pool = _poolDic.find(name);
  if (pool == _poolDic.end()) {
    pool = _poolDic.try_emplace(std::string(name)).first;
  }
  if (pool->second.size() < kLargestPool) {
    pool->second.push_back(obj);
  }
  obj->SetActive(false);
}

void PoolManager::Clear() {
  _poolDic.clear();
  _resting.clear();
}

}  // namespace velmarsk
