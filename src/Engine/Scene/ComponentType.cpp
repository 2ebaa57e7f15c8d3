/*
 * Keeps the registered component classes, found by C++ type for live components and by name for
 * templates. Other code holds plain pointers to the entries, which stay valid because entries are
 * never removed and an unordered_map doesn't move its elements when it grows.
 */
#include "Engine/Scene/ComponentType.h"

#include <unordered_map>

#include <boost/core/demangle.hpp>

namespace velmarsk {
namespace {

/// Describes the program's code, not a run of it, so it lives outside the Registry.
struct Catalogue {
  std::unordered_map<std::type_index, ComponentType> byClass;
  std::unordered_map<std::string_view, const ComponentType*> byName;
};

Catalogue& Types() {
  static Catalogue catalogue;
  return catalogue;
}

}  // namespace

void ComponentType::Add(std::type_index id, ComponentType type) {
  // Checked before the name, or registering a class twice would be reported as a clash with
  // itself.
  if (Types().byClass.contains(id)) {
    return;
  }
  if (Named(type._name)) {
    throw Error("two component classes are registered as '{}'", type._name);
  }
  const ComponentType& added = Types().byClass.emplace(id, std::move(type)).first->second;
  Types().byName.emplace(added._name, &added);
}

const ComponentType* ComponentType::Named(std::string_view name) {
  const auto found = Types().byName.find(name);
  return found == Types().byName.end() ? nullptr : found->second;
}

const ComponentType& ComponentType::Of(const Component& component) {
  if (!component._type) {
    // typeid of a reference to a polymorphic object gives its most derived class, so a component
    // held as its base is still found. The result is cached in the component.
    const auto found = Types().byClass.find(typeid(component));
    if (found == Types().byClass.end()) {
      throw Error("the component class {} is not registered", boost::core::demangle(typeid(component).name()));
    }
    component._type = &found->second;
  }
  return *component._type;
}

std::unique_ptr<Component> ComponentType::Create() const {
  std::unique_ptr<Component> component = _create();
  component->_type = this;
  return component;
}

const ComponentType::Field* ComponentType::FindField(std::string_view name) const {
  // A class's own members are listed before those of its bases, so on equal names the derived one
  // wins.
  const auto found = std::ranges::find_if(_fields, [&](const Field& field) { return IsSameName(field.name, name); });
  return found == _fields.end() ? nullptr : &*found;
}

const BindableMethod* ComponentType::FindMethod(std::string_view name) const {
  const auto found = std::ranges::find(_methods, name, &BindableMethod::name);
  return found == _methods.end() ? nullptr : &*found;
}

}  // namespace velmarsk
