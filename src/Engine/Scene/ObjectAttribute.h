#pragma once

#include <span>
#include <string_view>

namespace velmarsk {

class GameObject;

/// An attribute of a template that sets up the object itself rather than one of its components.
struct ObjectAttribute {
  const char* name;
  void (*apply)(GameObject& object, std::string_view text);

  /// In the order in which they must be applied.
  static std::span<const ObjectAttribute> All();
  static const ObjectAttribute* Named(std::string_view name);
};

}  // namespace velmarsk
