#pragma once

#include <cstdint>
#include <optional>

#include "Engine/Physics/Checked.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

/// Gives its object a shape that queries find and others meet, as far as the object's layer lets them. It belongs to
/// the nearest RigidBody on or above the object; without one it is an obstacle that goes wherever the object is put.
///
/// It follows every change of place, scale, layer and parent. Scaled to nothing it blocks nothing but still overlaps as
/// a point; at a place that is NaN or outside the world it is absent. Colliders.h has the shapes.
class Collider : public Component {
 public:
  /// A trigger blocks nothing and reports what overlaps it. See ContactListener.
  bool IsTrigger() const { return _trigger; }
  void SetTrigger(bool trigger) { _trigger = trigger; }

  /// Shifts the shape, in the object's space.
  Vec2 Offset() const { return *_offset; }
  void SetOffset(Vec2 offset);
  float Friction() const { return *_friction; }
  void SetFriction(float friction);

  /// The shape where the object is now.
  const Shape& WorldShape() const;

 protected:
  /// In the object's space, before the offset.
  virtual Shape MakeShape() const = 0;
  /// Call this whenever MakeShape would give something new.
  void Reshape();

 private:
  friend class ContactBook;
  friend class PhysicsWorld;
  friend class RigidBody;
  friend class Simulation;

  void WhenEnabled() final;
  void WhenDisabled() final;

  /// Made again only after Reshape; placing a moving collider asks for it every step.
  const Shape& LocalShape() const { return _localShape ? *_localShape : RemakeLocalShape(); }
  const Shape& RemakeLocalShape() const;
  /// From the local shape to the frame of a body on `carrier`, which is this object or one above it. That frame has the
  /// carrier's position and rotation but no scale.
  Affine PlacementOn(const GameObject& carrier) const;

  bool _trigger = false;
  Checked<Vec2, RequireSane> _offset;
  Checked<float, RequireNotNegative> _friction{0.5f};

  /// A new, higher number each time it is enabled, and 0 while it is not: a pooled object comes back as a stranger.
  uint64_t _turn = 0;
  uint32_t _revision = 0;
  mutable std::optional<uint32_t> _placedVersion;
  mutable Shape _worldShape;
  mutable std::optional<Shape> _localShape;

  TEMPLATE_FIELDS(Collider, Component, _trigger, _offset, _friction)
};

}  // namespace velmarsk
