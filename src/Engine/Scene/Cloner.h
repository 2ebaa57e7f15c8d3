#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Scene/GameObject.h"

namespace velmarsk {

/// Copies a tree of objects with the template fields of their components. References that point into the tree are
/// remapped to the copy; those that point out of it are kept.
class Cloner {
 public:
  /// A copy outside the scene.
  static std::unique_ptr<GameObject> Copy(const GameObject& original);
  /// A copy under `parent`, or at the top level, woken if it is active there.
  static Ref<GameObject> CopyIntoScene(const GameObject& original, Ref<GameObject> parent);

  template <class T>
  Ref<T> Remap(const Ref<T>& reference) const {
    const auto copy = _copies.find(Lifetime(reference).Id());
    return copy == _copies.end() ? reference : Ref<T>(dynamic_cast<T*>(copy->second), copy->second);
  }

 private:
  std::unique_ptr<GameObject> CopyTree(const GameObject& original);

  /// By the original's instance id.
  std::unordered_map<int, Tracked*> _copies;
  std::vector<std::pair<const Component*, Component*>> _components;
};

}  // namespace velmarsk
