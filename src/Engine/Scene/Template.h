#pragma once

#include <array>
#include <memory>

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

/// A tree of objects read from XML, to make copies of. docs/content.md describes the format.
class Template : public Asset {
 public:
  static constexpr std::array<std::string_view, 1> kExtensions = {".xml"};

  explicit Template(const AssetFile& file);

  const GameObject& Root() const { return *_root; }

 private:
  std::unique_ptr<GameObject> _root;
};

// Each of these puts a copy under `parent`, or at the top level, with the original's name and local placement. If it
// is active there, its components have woken and been enabled by the time the call returns.

/// Throws when `source` is null.
Ref<GameObject> Instantiate(const AssetPtr<Template>& source, Ref<GameObject> parent = {});
Ref<GameObject> Instantiate(Ref<GameObject> original, Ref<GameObject> parent = {});

/// Copies the whole object of a component and returns the same component of the copy.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<GameObject> parent = {}) {
  const Ref<GameObject> copy = Instantiate(Ref<GameObject>(original->Object()), parent);
  return copy->GetComponent<T>();
}

}  // namespace velmarsk
