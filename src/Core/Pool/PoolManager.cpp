/*
 * Keeps a stack of objects per name, and one set across all names that stops an object from being
 * pooled twice, even under another name. Push asks the set first; Get takes the object out of
 * both.
 */
#include "Core/Pool/PoolManager.h"

#include "Engine/Scene/GameObject.h"

namespace velmarsk {

Ref<GameObject> PoolManager::Get(std::string_view name) {
  const auto pool = _poolDic.find(name);
  // With a dead reference on top of a living one, the first pass drops the dead one and the second
  // returns the living one.
  while (pool != _poolDic.end() && !pool->second.empty()) {
    const Ref<GameObject> obj = pool->second.back();
    pool->second.pop_back();
    if (auto node = _resting.extract(obj)) {
      _spareNodes.push_back(std::move(node));
    }
    if (obj) {  // A car run leaves its scene without clearing the pools.
      obj->SetActive(true);
      return obj;
    }
  }
  return {};
}

void PoolManager::Push(std::string_view name, Ref<GameObject> obj) {
  constexpr size_t kLargestPool = 10000;
  if (!obj || !Rest(obj)) {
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
  _spareNodes.clear();
}

bool PoolManager::Rest(const Ref<GameObject>& obj) {
  if (_spareNodes.empty()) {
    return _resting.insert(obj).second;
  }
  _spareNodes.back().value() = obj;
  // Refilling a spare node saves an allocation. If the object rests already, insert hands the node
  // back and it returns to the spares.
  auto [place, inserted, node] = _resting.insert(std::move(_spareNodes.back()));
  _spareNodes.pop_back();
  if (node) {
    _spareNodes.push_back(std::move(node));
  }
  return inserted;
}

}  // namespace velmarsk
