#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "Engine/Base/Ref.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {

class GameObject;

/// Keeps objects that have left play, switched off, for the next one who needs their kind. A pool's name is as a rule
/// the path of its template. Pools make nothing and destroy nothing: their objects belong to the scene and go with it.
class PoolManager : public Singleton<PoolManager> {
 public:
  /// The living object that was pushed last, activated where it lay; empty when there is none.
  Ref<GameObject> Get(std::string_view name);
  /// Deactivates the object and keeps it. One that already rests in a pool is left there.
  void Push(std::string_view name, Ref<GameObject> obj);
  /// Forgets every object.
  void Clear();

 private:
  /// Whether the object was not resting already.
  bool Rest(const Ref<GameObject>& obj);

  std::map<std::string, std::vector<Ref<GameObject>>, std::less<>> _poolDic;
  std::unordered_set<Ref<GameObject>> _resting;
  /// Taken out of `_resting` by Get for Push to fill again, since objects go in and out of their pools all the time.
  std::vector<std::unordered_set<Ref<GameObject>>::node_type> _spareNodes;
};

}  // namespace velmarsk
