#pragma once

#include <optional>

#include "Engine/Base/Lifetime.h"
#include "Engine/Base/Math.h"

namespace velmarsk {

class FadeGroup;
class GameObject;
class Tintable;

/// One property of one object, as an animator drives it. It remembers the value at rest, from which positions and
/// rotations are offsets and of which scales are multiples. Whatever other code sets becomes the new value at rest, so
/// an animated object can still be placed, laid out and sized.
class AnimatedProperty {
 public:
  enum class Kind { Position, Rotation, Scale, Color, Alpha, Active };
  /// Wide enough for every kind; each uses as many leading numbers as it needs.
  using Value = glm::vec4;

  /// Throws when the object has nothing to colour or fade.
  AnimatedProperty(GameObject& object, Kind kind);

  void Pose(Value keyed);
  void ReturnToRest();

 private:
  /// Each kind's way of posing, reading and writing, compiled on its own so that a frame's pose makes one choice of
  /// kind rather than one for each step.
  template <Kind kKind>
  void PoseAs(Value keyed);
  template <Kind kKind>
  Value Read() const;
  template <Kind kKind>
  void Write(const Value& value) const;
  Value Read() const;
  void Write(const Value& value) const;

  Kind _kind;
  /// Reached only while `_holder` lives, and a component goes no later than its object. A colour or an alpha goes to
  /// the Tintable or the FadeGroup; the other of the two is null.
  GameObject* _object;
  Tintable* _tintable = nullptr;
  FadeGroup* _group = nullptr;
  /// That of whichever holds the property.
  Lifetime _holder;
  Value _rest{0};
  std::optional<Value> _posed;
};

}  // namespace velmarsk
