#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include "Engine/Scene/FieldBinding.h"

namespace velmarsk {

/// What templates and cloning know of a component class: its name, and the members listed by its TEMPLATE_FIELDS and
/// those of its bases.
class ComponentType {
 public:
  struct Field {
    std::string_view name;
    void (*read)(Component&, std::string_view text, const BindScope&);
    void (*copy)(const Component& from, Component& to, const Cloner&);
    /// Runs once the whole template is read, and throws if the field is required and still unbound.
    void (*complete)(Component&, const BindScope&);
  };

  /// Makes `T` usable in templates, under its class name without namespaces unless another is given. Registering a
  /// class again does nothing.
  template <class T>
  static void Register(std::string_view name = BareTypeName<T>());

  /// Null for a name that nobody has registered.
  static const ComponentType* Named(std::string_view name);
  /// Throws for a component whose class is not registered.
  static const ComponentType& Of(const Component& component);

  std::string_view Name() const { return _name; }
  std::unique_ptr<Component> Create() const;
  const std::vector<Field>& Fields() const { return _fields; }
  /// Field names match loosely (see IsSameName), method names exactly.
  const Field* FindField(std::string_view name) const;
  const BindableMethod* FindMethod(std::string_view name) const;

 private:
  static void Add(std::type_index id, ComponentType type);

  template <class T>
  void AddMembersOf();
  template <class T, class Member>
  static Field FieldOf();
  template <class T, class Member>
  static BindableMethod MethodOf();

  std::string_view _name;
  std::unique_ptr<Component> (*_create)() = nullptr;
  std::vector<Field> _fields;
  std::vector<BindableMethod> _methods;
};

template <class... Components>
void RegisterComponents() {
  (ComponentType::Register<Components>(), ...);
}

template <class T>
void ComponentType::Register(std::string_view name) {
  ComponentType type;
  type._name = name;
  type._create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  type.AddMembersOf<T>();
  Add(typeid(T), std::move(type));
}

template <class T>
void ComponentType::AddMembersOf() {
  using namespace boost::describe;
  using boost::mp11::mp_for_each;
  static_assert(has_describe_members<T>::value, "a registered component and each of its bases needs TEMPLATE_FIELDS");

  mp_for_each<describe_members<T, mod_any_access>>([this]<class M>(M) { _fields.push_back(FieldOf<T, M>()); });
  mp_for_each<describe_members<T, mod_any_access | mod_function>>(
      [this]<class M>(M) { _methods.push_back(MethodOf<T, M>()); });
  mp_for_each<describe_bases<T, mod_any_access>>(
      [this]<class Base>(Base) { this->AddMembersOf<typename Base::type>(); });
}

template <class T, class Member>
ComponentType::Field ComponentType::FieldOf() {
  using Binding = FieldBinding<std::remove_reference_t<decltype(std::declval<T&>().*Member::pointer)>>;
  return {
      Member::name,
      [](Component& component, std::string_view text, const BindScope& scope) {
        Binding::Read(static_cast<T&>(component).*Member::pointer, text, scope);
      },
      [](const Component& from, Component& to, const Cloner& cloner) {
        Binding::Copy(static_cast<const T&>(from).*Member::pointer, static_cast<T&>(to).*Member::pointer, cloner);
      },
      [](Component& component, const BindScope& scope) {
        Binding::Complete(static_cast<T&>(component).*Member::pointer, Member::name, scope);
      },
  };
}

template <class T, class Member>
BindableMethod ComponentType::MethodOf() {
  if constexpr (std::is_invocable_v<decltype(Member::pointer), T&>) {
    return {Member::name, false, [](Tracked& target, int) { (static_cast<T&>(target).*Member::pointer)(); }};
  } else {
    return {Member::name, true, [](Tracked& target, int value) { (static_cast<T&>(target).*Member::pointer)(value); }};
  }
}

}  // namespace velmarsk
