/*
 * Copies a tree in two passes that share one Cloner: CopyTree builds the objects and bare
 * components and notes which copy belongs to which original, then Copy fills in the components'
 * fields.
 */
#include "Engine/Scene/Cloner.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Scene.h"

namespace velmarsk {

std::unique_ptr<GameObject> Cloner::Copy(const GameObject& original) {
  Cloner cloner;
  std::unique_ptr<GameObject> copy = cloner.CopyTree(original);
  // Fields wait until the whole tree exists, because a reference may point to an object or
  // component that is copied later, and Remap would keep pointing it at the original.
  for (const auto& [from, to] : cloner._components) {
    for (const ComponentType::Field& field : ComponentType::Of(*from).Fields()) {
      field.copy(*from, *to, cloner);
    }
  }
  return copy;
}

Ref<GameObject> Cloner::CopyIntoScene(const GameObject& original, Ref<GameObject> parent) {
  GameObject& copy = Scene::Instance().ParentOrRoot(parent).Adopt(Copy(original));
  copy.RefreshActivity();
  return copy;
}

std::unique_ptr<GameObject> Cloner::CopyTree(const GameObject& original) {
  auto copy = std::make_unique<GameObject>(original._name);
  _copies[original.InstanceId()] = copy.get();
  for (const auto& component : original._components) {
    Component& added = copy->Attach(ComponentType::Of(*component).Create());
    _copies[component->InstanceId()] = &added;
    _components.emplace_back(component.get(), &added);
  }

  // After the components, which may have set up the object in their own way on attaching.
  copy->_tag = original._tag;
  copy->_layer = original._layer;
  copy->_activeSelf = original._activeSelf;
  copy->_offset = original._offset;
  copy->_localRotation = original._localRotation;
  copy->_localScale = original._localScale;
  copy->MarkMoved();
  if (original._rect) {
    copy->EnsureRect()._shape = original._rect->_shape;
    copy->_rect->Refresh();
  }

  for (const auto& child : original._children) {
    // The recursion adds to the same maps, so references between distant branches are remapped
    // too.
    copy->Adopt(CopyTree(*child));
  }
  return copy;
}

}  // namespace velmarsk
