/*
 * Sets up a GameObject from the text attributes of a template. A table pairs each attribute name
 * with a function that parses the text and calls the object's setters. The functions that need a
 * rectangle create it through EnsureRect, while "pos" uses one only if it is already there.
 */
#include "Engine/Scene/ObjectAttribute.h"

#include <algorithm>

#include "Engine/Base/Parse.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {
namespace {

// Anchors are fractions of the parent's rectangle, with y pointing up. Where min and max are equal
// on an axis, the rectangle keeps its own size there; where they differ, it stretches.
struct AnchorPreset {
  std::string_view name;
  Rect anchors;
};

const AnchorPreset kAnchorPresets[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
    {"fill-x", {{0, 0.5f}, {1, 0.5f}}},       {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    {"fill-left", {{0, 0}, {0, 1}}},          {"fill-right", {{1, 0}, {1, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},           {"fill-bottom", {{0, 0}, {1, 0}}},
};

/// 1 on each axis along which the rectangle stretches, else 0.
Vec2 Stretch(const RectTransform& rect) {
  // For "fill-x" the anchors run from (0, 0.5) to (1, 0.5), which gives (1, 0).
  return glm::sign(rect.AnchorMax() - rect.AnchorMin());
}

/// Also moves the pivot to the anchor, so that "pos" measures from that edge or corner.
void SetAnchor(GameObject& object, std::string_view text) {
  const auto* preset = std::ranges::find(kAnchorPresets, text, &AnchorPreset::name);
  if (preset == std::end(kAnchorPresets)) {
    throw Error("'{}' is not an anchor", text);
  }
  RectTransform& rect = object.EnsureRect();
  rect.SetAnchors(preset->anchors.min, preset->anchors.max);
  rect.SetPivot(preset->anchors.Center());
  // Drops the size delta along stretching axes, so the rectangle spans its anchors exactly. Under
  // "fill-x" a delta of (200, 50) becomes (0, 50).
  rect.SetSizeDelta(rect.SizeDelta() * (Vec2(1) - Stretch(rect)));
}

void SetPosition(GameObject& object, std::string_view text) {
  const Vec3 position = Parse<Vec3>(text);
  // This call is what stores z. With a rectangle, x and y are then replaced below, as they count
  // from the anchor point and not from the parent's origin.
  object.SetLocalPosition(position);
  if (object.HasRect()) {
    object.GetRect().SetAnchoredPosition(position);
  }
}

/// Applies along the stretching axes only.
void SetMargin(GameObject& object, std::string_view text) {
  const auto margin = Parse<Edges>(text);
  RectTransform& rect = object.EnsureRect();
  // The mix takes the margin where Stretch is 1 and keeps the present offset where it is 0. Right
  // and top are negated because a positive offset points outwards there: under "fill", a margin of
  // 10 on each side gives offsets (10, 10) and (-10, -10).
  rect.SetOffsets(glm::mix(rect.OffsetMin(), Vec2(margin.left, margin.bottom), Stretch(rect)),
                  glm::mix(rect.OffsetMax(), -Vec2(margin.right, margin.top), Stretch(rect)));
}

using Text = std::string_view;

// The order matters: "anchor" resets the pivot and part of the size, so "pivot" and "size" follow
// it, and "margin" comes last because it starts from the offsets that those and "pos" leave.
const ObjectAttribute kAttributes[] = {
    {"active", [](GameObject& object, Text text) { object.SetActive(Parse<bool>(text)); }},
    {"tag", [](GameObject& object, Text text) { object.SetTag(std::string(text)); }},
    {"layer", [](GameObject& object, Text text) { object.SetLayer(Layer::Named(text)); }},
    {"anchor", SetAnchor},
    {"pivot", [](GameObject& object, Text text) { object.EnsureRect().SetPivot(Parse<Vec2>(text)); }},
    {"size", [](GameObject& object, Text text) { object.EnsureRect().SetSizeDelta(Parse<Vec2>(text)); }},
    {"pos", SetPosition},
    {"margin", SetMargin},
    {"rotation", [](GameObject& object, Text text) { object.SetLocalRotation(Parse<float>(text)); }},
    {"scale", [](GameObject& object, Text text) { object.SetLocalScale(Vec3(Parse<Vec2>(text), 1)); }},
};

}  // namespace

std::span<const ObjectAttribute> ObjectAttribute::All() {
  return kAttributes;
}

const ObjectAttribute* ObjectAttribute::Named(std::string_view name) {
  const auto* found = std::ranges::find_if(kAttributes, [&](const ObjectAttribute& one) { return name == one.name; });
  return found == std::end(kAttributes) ? nullptr : found;
}

}  // namespace velmarsk
