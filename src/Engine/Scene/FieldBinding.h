#pragma once

#include <string_view>
#include <unordered_set>
#include <vector>

#include "Engine/Assets/Assets.h"
#include "Engine/Base/Parse.h"
#include "Engine/Scene/Cloner.h"
#include "Engine/Scene/Signal.h"
#include "Engine/Scene/Theme.h"

namespace velmarsk {

/// Resolves the names in one element of a template file.
class BindScope {
 public:
  /// `written` holds the objects that the file spells out, as opposed to those it gets from styles and other templates.
  BindScope(GameObject& object, const std::unordered_set<const GameObject*>& written)
      : _object(object), _written(written) {}

  /// The object that a reference names: "." for this one, else the nearest whose path ends that way. Throws when there
  /// is none, or when two are equally near.
  GameObject& Object(std::string_view reference) const;
  /// The objects of a list of references, in which "Name/*" stands for all children of Name.
  std::vector<Ref<GameObject>> Objects(std::string_view references) const;
  /// This object or the nearest below it that is named like the field; null when there is none.
  GameObject* ObjectNamedAfter(std::string_view field) const;

  /// Reads a list of "Method", "Method(3)" or "Object:Method". Without an object, the method is that of the nearest
  /// component that has one, on this object or above.
  std::vector<BoundCall> Calls(std::string_view text, bool signalPassesValue) const;

 private:
  template <class Matches>
  GameObject* NearestBelow(GameObject& top, std::string_view what, Matches matches) const;
  BoundCall Call(std::string_view text) const;

  GameObject& _object;
  const std::unordered_set<const GameObject*>& _written;
};

/// How a field of type `T` is read from a template and copied to a clone.
template <class T>
struct FieldBinding {
  static void Read(T& field, std::string_view text, const BindScope&) { ParseValue(text, field); }
  static void Copy(const T& from, T& to, const Cloner&) { to = from; }
  static void Complete(T&, std::string_view /*name*/, const BindScope&) {}
};

template <class T>
struct FieldBinding<Ref<T>> {
  static Ref<T> On(GameObject& object) {
    if constexpr (std::is_same_v<T, GameObject>) {
      return object;
    } else {
      const Ref<T> component = object.GetComponent<T>();
      return component ? component : throw Error("{} has no {}", object.Path(), TypeName<T>());
    }
  }

  static void Read(Ref<T>& field, std::string_view text, const BindScope& scope) { field = On(scope.Object(text)); }
  static void Copy(const Ref<T>& from, Ref<T>& to, const Cloner& cloner) { to = cloner.Remap(from); }

  /// A reference that the template does not spell out goes to the object named like the field.
  static void Complete(Ref<T>& field, std::string_view name, const BindScope& scope) {
    if (!field) {
      GameObject* object = scope.ObjectNamedAfter(name);
      field = object ? On(*object) : throw Error("it is not bound, and no object below has its name");
    }
  }
};

template <class T>
struct FieldBinding<OptionalRef<T>> : FieldBinding<Ref<T>> {
  static void Complete(Ref<T>& field, std::string_view name, const BindScope& scope) {
    if (!field && scope.ObjectNamedAfter(name)) {
      FieldBinding<Ref<T>>::Complete(field, name, scope);
    }
  }
};

template <class T>
struct FieldBinding<std::vector<Ref<T>>> {
  using List = std::vector<Ref<T>>;

  static void Read(List& field, std::string_view text, const BindScope& scope) {
    field.clear();
    for (const Ref<GameObject> object : scope.Objects(text)) {
      field.push_back(FieldBinding<Ref<T>>::On(*object));
    }
  }
  static void Copy(const List& from, List& to, const Cloner& cloner) {
    to = from;
    for (Ref<T>& reference : to) {
      reference = cloner.Remap(reference);
    }
  }
  static void Complete(List&, std::string_view /*name*/, const BindScope&) {}
};

template <class... Args>
struct FieldBinding<Signal<Args...>> {
  using Field = Signal<Args...>;

  static void Read(Field& field, std::string_view text, const BindScope& scope) {
    field.boundCalls = scope.Calls(text, Field::kPassesValue);
  }
  static void Copy(const Field& from, Field& to, const Cloner& cloner) {
    to.boundCalls = from.boundCalls;
    for (BoundCall& call : to.boundCalls) {
      call.target = cloner.Remap(call.target);
    }
  }
  static void Complete(Field&, std::string_view /*name*/, const BindScope&) {}
};

}  // namespace velmarsk
