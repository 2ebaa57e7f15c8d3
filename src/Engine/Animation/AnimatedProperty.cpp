/*
 * Drives a property with keyed values while other code may still set it. Pose compares the current
 * value with the one the last pose left; if they differ, someone else wrote it, and it becomes the
 * new rest. The key is then combined with the rest and written. ReturnToRest puts the rest back
 * unless the property has changed since. The reads and writes go through raw pointers, so both
 * public methods check `_holder` first.
 */
#include "Engine/Animation/AnimatedProperty.h"

#include <cstdint>
#include <type_traits>

#include "Engine/Render/Tintable.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/FadeGroup.h"

namespace velmarsk {
namespace {

/// The same as `a == b`, in one comparison of the four numbers side by side, whose outcome is read in two halves.
bool Equal(const AnimatedProperty::Value& a, const AnimatedProperty::Value& b) {
  using Lanes = float __attribute__((vector_size(sizeof(AnimatedProperty::Value))));
  using Halves = int64_t __attribute__((vector_size(sizeof(AnimatedProperty::Value))));
  const auto same = reinterpret_cast<Halves>(Lanes{a.x, a.y, a.z, a.w} == Lanes{b.x, b.y, b.z, b.w});
  // Each equal number yields 32 set bits, so a half is -1 only when both its numbers match, and
  // the AND is -1 only when all four do.
  return (same[0] & same[1]) == -1;
}

template <AnimatedProperty::Kind kKind>
using Known = std::integral_constant<AnimatedProperty::Kind, kKind>;

/// Calls `act` with the kind as a constant.
template <class Act>
decltype(auto) WithKind(AnimatedProperty::Kind kind, Act&& act) {
  using enum AnimatedProperty::Kind;
  switch (kind) {
    case Position:
      return act(Known<Position>());
    case Rotation:
      return act(Known<Rotation>());
    case Scale:
      return act(Known<Scale>());
    case Color:
      return act(Known<Color>());
    case Alpha:
      return act(Known<Alpha>());
    // Leaves the switch for the return below it, so that every path returns a value.
    case Active:
      break;
  }
  return act(Known<Active>());
}

}  // namespace

AnimatedProperty::AnimatedProperty(GameObject& object, Kind kind) : _kind(kind), _object(&object), _holder(&object) {
  // For an alpha, a FadeGroup takes precedence over a Tintable on the same object.
  if (const Ref<FadeGroup> group = kind == Kind::Alpha ? object.GetComponent<FadeGroup>() : nullptr) {
    _group = group.Get();
    _holder = group;
  } else if (kind == Kind::Alpha || kind == Kind::Color) {
    const Ref<Tintable> tintable = object.GetComponent<Tintable>();
    _tintable = tintable.Get();
    _holder = tintable;
  }
  // A missing component leaves a lifetime that is not alive. The other kinds need no component and
  // keep the object's own lifetime.
  if (!_holder.IsAlive()) {
    throw Error("{} has nothing to {}", object.Path(), kind == Kind::Alpha ? "fade" : "colour");
  }
}

void AnimatedProperty::Pose(Value keyed) {
  if (_holder.IsAlive()) {
    WithKind(_kind, [&]<Kind kKind>(Known<kKind>) { PoseAs<kKind>(keyed); });
  }
}

void AnimatedProperty::ReturnToRest() {
  // Cleared in any case, so that the next Pose takes whatever it then finds as the rest.
  const std::optional<Value> posed = std::exchange(_posed, std::nullopt);
  // An empty `posed` equals no value, so nothing is written when there was no pose, nor when other
  // code has set the property since the last one.
  if (_holder.IsAlive() && Read() == posed) {
    Write(_rest);
  }
}

template <AnimatedProperty::Kind kKind>
void AnimatedProperty::PoseAs(Value keyed) {
  const Value current = Read<kKind>();
  if (!_posed || !Equal(current, *_posed)) {
    _rest = current;
  }
  // A colour, an alpha or a switch takes the key as it is; its rest only serves ReturnToRest.
  if constexpr (kKind == Kind::Position || kKind == Kind::Rotation) {
    keyed += _rest;
  } else if constexpr (kKind == Kind::Scale) {
    keyed *= _rest;
  }
  // Most clips hold most of their properties still for a while: writing what is there would change nothing.
  if (Equal(keyed, current)) {
    // Recorded even though nothing is written, or the next pose would take this value for one set
    // by other code.
    _posed = current;
    return;
  }
  Write<kKind>(keyed);
  // The transform keeps a scale or a rotation as it is given and runs nothing, and so do a colour and a fade: each
  // would read back as written.
  if constexpr (kKind == Kind::Scale) {
    // What is stored must have the shape that Read returns, or the next comparison would fail: two
    // numbers and two zeros for a scale, one number in all four places for a rotation or an alpha.
    _posed = Value(keyed.x, keyed.y, 0, 0);
  } else if constexpr (kKind == Kind::Rotation || kKind == Kind::Alpha) {
    _posed = Value(keyed.x);
  } else if constexpr (kKind == Kind::Color) {
    _posed = keyed;
  } else if (_holder.IsAlive()) {  // Switching an object on or off runs hooks, which may destroy it.
    // Positions and switches are read back, so that `_posed` holds what the object reports rather
    // than what was asked for.
    _posed = Read<kKind>();
  }
}

AnimatedProperty::Value AnimatedProperty::Read() const {
  return WithKind(_kind, [&]<Kind kKind>(Known<kKind>) { return Read<kKind>(); });
}

void AnimatedProperty::Write(const Value& value) const {
  WithKind(_kind, [&]<Kind kKind>(Known<kKind>) { Write<kKind>(value); });
}

template <AnimatedProperty::Kind kKind>
AnimatedProperty::Value AnimatedProperty::Read() const {
  if constexpr (kKind == Kind::Position) {
    // Write makes the same choice between anchored and local position, so both work on the same
    // numbers.
    return {_object->HasRect() ? _object->GetRect().AnchoredPosition() : Vec2(_object->LocalPosition()), 0, 0};
  } else if constexpr (kKind == Kind::Rotation) {
    return Value(_object->LocalRotation());
  } else if constexpr (kKind == Kind::Scale) {
    return {Vec2(_object->LocalScale()), 0, 0};
  } else if constexpr (kKind == Kind::Color) {
    const Color color = _tintable->GetColor();
    return {color.r, color.g, color.b, color.a};
  } else if constexpr (kKind == Kind::Alpha) {
    return Value(_group ? _group->alpha : _tintable->Alpha());
  } else {
    return Value(_object->IsActiveSelf() ? 1.0f : 0.0f);
  }
}

template <AnimatedProperty::Kind kKind>
void AnimatedProperty::Write(const Value& value) const {
  if constexpr (kKind == Kind::Position) {
    if (_object->HasRect()) {
      _object->GetRect().SetAnchoredPosition(Vec2(value));
    } else {
      _object->SetLocalPosition(Vec2(value));
    }
  } else if constexpr (kKind == Kind::Rotation) {
    _object->SetLocalRotation(value.x);
  } else if constexpr (kKind == Kind::Scale) {
    // Keys hold only x and y, so the object's own z is passed on unchanged.
    _object->SetLocalScale(Vec3(value.x, value.y, _object->LocalScale().z));
  } else if constexpr (kKind == Kind::Color) {
    _tintable->SetColor({value.x, value.y, value.z, value.w});
  } else if constexpr (kKind == Kind::Alpha) {
    if (_group) {
      _group->alpha = value.x;
    } else {
      _tintable->SetAlpha(value.x);
    }
  } else {
    // Any number but 0 switches the object on, which is why curves of this kind must not blend
    // between 0 and 1.
    _object->SetActive(value.x != 0);
  }
}

}  // namespace velmarsk
