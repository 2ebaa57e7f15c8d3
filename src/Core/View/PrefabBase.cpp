/*
 * Maps a view's exact type to the function that makes its logic: RegisterView adds the pairs, and
 * ComponentBase looks its own type up on waking.
 */
#include "Core/View/PrefabBase.h"

#include <unordered_map>

#include <boost/core/demangle.hpp>

#include "Engine/Base/Error.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {
namespace {

struct Pairs {
  std::unordered_map<std::type_index, PrefabBase::LogicFactory> map;
};

}  // namespace

void PrefabBase::Add(std::type_index uiBase, LogicFactory uiComplete) {
  // On a duplicate, emplace keeps the first entry and returns false.
  if (!Registry::Get<Pairs>().map.emplace(uiBase, uiComplete).second) {
    throw Error("the view {} already has a logic", boost::core::demangle(uiBase.name()));
  }
}

PrefabBase::LogicFactory PrefabBase::Get(std::type_index uiBase) {
  const auto& map = Registry::Get<Pairs>().map;
  const auto found = map.find(uiBase);
  return found == map.end() ? nullptr : found->second;
}

}  // namespace velmarsk
