#include "Engine/Animation/AnimatedProperty.h"

#include <cstdint>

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
  return (same[0] & same[1]) == -1;
}

}  // namespace

AnimatedProperty::AnimatedProperty(GameObject& object, Kind kind) : _kind(kind), _object(&object), _holder(&object) {
  if (const Ref<FadeGroup> group = kind == Kind::Alpha ? object.GetComponent<FadeGroup>() : nullptr) {
    _group = group.Get();
    _holder = group;
  } else if (kind == Kind::Alpha || kind == Kind::Color) {
    const Ref<Tintable> tintable = object.GetComponent<Tintable>();
    _tintable = tintable.Get();
    _holder = tintable;
  }
  if (!_holder.IsAlive()) {
    throw Error("{} has nothing to {}", object.Path(), kind == Kind::Alpha ? "fade" : "colour");
  }
}

void AnimatedProperty::Pose(Value keyed) {
  if (!_holder.IsAlive()) {
    return;
  }
  const Value current = Read();
  if (!_posed || !Equal(current, *_posed)) {
    _rest = current;
  }
  if (_kind == Kind::Position || _kind == Kind::Rotation) {
    keyed += _rest;
  } else if (_kind == Kind::Scale) {
    keyed *= _rest;
  }
  // Most clips hold most of their properties still for a while: writing what is there would change nothing.
  if (Equal(keyed, current)) {
    _posed = current;
    return;
  }
  Write(keyed);
  switch (_kind) {
    // The transform keeps a scale or a rotation as it is given and runs nothing, and so do a colour and a fade: each
    // would read back as written.
    case Kind::Scale:
      _posed = Value(keyed.x, keyed.y, 0, 0);
      break;
    case Kind::Rotation:
    case Kind::Alpha:
      _posed = Value(keyed.x);
      break;
    case Kind::Color:
      _posed = keyed;
      break;
    case Kind::Position:
    case Kind::Active:
      if (_holder.IsAlive()) {  // Switching an object on or off runs hooks, which may destroy it.
        _posed = Read();
      }
      break;
  }
}

void AnimatedProperty::ReturnToRest() {
  const std::optional<Value> posed = std::exchange(_posed, std::nullopt);
  if (_holder.IsAlive() && Read() == posed) {
    Write(_rest);
  }
}

AnimatedProperty::Value AnimatedProperty::Read() const {
  switch (_kind) {
    case Kind::Position:
      return {_object->HasRect() ? _object->GetRect().AnchoredPosition() : Vec2(_object->LocalPosition()), 0, 0};
    case Kind::Rotation:
      return Value(_object->LocalRotation());
    case Kind::Scale:
      return {Vec2(_object->LocalScale()), 0, 0};
    case Kind::Color: {
      const Color color = _tintable->GetColor();
      return {color.r, color.g, color.b, color.a};
    }
    case Kind::Alpha:
      return Value(_group ? _group->alpha : _tintable->Alpha());
    case Kind::Active:
      break;
  }
  return Value(_object->IsActiveSelf() ? 1.0f : 0.0f);
}

void AnimatedProperty::Write(const Value& value) const {
  switch (_kind) {
    case Kind::Position:
      if (_object->HasRect()) {
        _object->GetRect().SetAnchoredPosition(Vec2(value));
      } else {
        _object->SetLocalPosition(Vec2(value));
      }
      break;
    case Kind::Rotation:
      _object->SetLocalRotation(value.x);
      break;
    case Kind::Scale:
      _object->SetLocalScale(Vec3(value.x, value.y, _object->LocalScale().z));
      break;
    case Kind::Color:
      _tintable->SetColor({value.x, value.y, value.z, value.w});
      break;
    case Kind::Alpha:
      if (_group) {
        _group->alpha = value.x;
      } else {
        _tintable->SetAlpha(value.x);
      }
      break;
    case Kind::Active:
      _object->SetActive(value.x != 0);
      break;
  }
}

}  // namespace velmarsk
