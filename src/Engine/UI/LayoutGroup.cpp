/*
 * Measures and places the children of lines and grids, one axis at a time. PreferredSize includes
 * the padding; PlaceChildren takes it off again, gets the start of the run from Lead and has Place
 * position each item. Offsets count from the left or the top, although y points up.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Scene/GameObject.h"

namespace velmarsk {

std::vector<GameObject*> LayoutGroup::Items() const {
  std::vector<GameObject*> items;
  for (const Ref<GameObject> child : Object().Children()) {
    if (child->IsActiveSelf() && child->HasRect() && !child->GetComponent<OutsideLayout>()) {
      items.push_back(child.Get());
    }
  }
  return items;
}

Rect LayoutGroup::Inner() const {
  return Object().GetRect().Local().Inset(padding);
}

float LayoutGroup::Lead(Axis axis, float length) const {
  const float share = ShareOf(align)[axis];
  // ShareOf counts from the bottom but vertical offsets from the top, hence 1 - share. A run of
  // 100 in a height of 300 starts at 0 for Top, 100 for Center and 200 for Bottom.
  return (Inner().Size()[axis] - length) * (axis == kHorizontal ? share : 1 - share);
}

void LayoutGroup::Place(GameObject& item, Axis axis, float offset, float size) const {
  RectTransform& rect = item.GetRect();
  Vec2 newSize = rect.Size();
  newSize[axis] = size;
  // A stretching item would grow with a parent that is in turn fitted to it.
  rect.SetAnchors(rect.AnchorMin(), rect.AnchorMin());
  rect.SetSize(newSize);

  // With Inner from 0 to 300 in height, offset 20 and size 50 give a low edge of 230; a pivot of
  // 0.5 then puts the position at 255.
  const float lowEdge = axis == kHorizontal ? Inner().min.x + offset : Inner().max.y - offset - size;
  Vec3 position = item.LocalPosition();
  position[axis] = lowEdge + size * rect.Pivot()[axis];
  item.SetLocalPosition(position);
}

float LineLayout::PreferredSize(Axis axis) const {
  const std::vector<GameObject*> items = Items();
  // Starting one spacing short makes up for the one added after the last item: 30 and 50 with
  // spacing 10 come to 90.
  float size = axis == _along && !items.empty() ? -spacing : 0;
  for (const GameObject* item : items) {
    const float own = item->GetRect().Size()[axis];
    size = axis == _along ? size + own + spacing : std::max(size, own);
  }
  return size + padding.Total()[axis];
}

void LineLayout::PlaceChildren(Axis axis) {
  float offset = Lead(axis, PreferredSize(axis) - padding.Total()[axis]);
  for (GameObject* item : Items()) {
    const float size = axis != _along && stretch ? Inner().Size()[axis] : item->GetRect().Size()[axis];
    // Across the line each item is aligned by itself, so the running offset counts only along it.
    Place(*item, axis, axis == _along ? offset : Lead(axis, size), size);
    offset += size + spacing;
  }
}

int Grid::ColumnCount() const {
  constexpr float kSlack = 1e-3f;
  // One extra spacing makes the division even: a width of 320 with cells of 100 and spacing 10
  // gives 330 / 110 = 3. The slack keeps rounding from losing a column that just fits, and the
  // minimum of 1 keeps the divisor in PlaceChildren above zero.
  return columns > 0 ? columns
                     : std::max(1, FloorToInt((Inner().Width() + spacing.x) / (cellSize.x + spacing.x) + kSlack));
}

float Grid::PreferredSize(Axis axis) const {
  const auto count = static_cast<float>(Items().size());
  const auto perRow = static_cast<float>(ColumnCount());
  const float cells = axis == kHorizontal ? std::min(count, perRow) : std::ceil(count / perRow);
  // Seven items in three columns make three rows. The max covers an empty grid, where taking off
  // the spacing would go below zero.
  return std::max(0.0f, cells * (cellSize[axis] + spacing[axis]) - spacing[axis]) + padding.Total()[axis];
}

void Grid::PlaceChildren(Axis axis) {
  const float lead = Lead(axis, PreferredSize(axis) - padding.Total()[axis]);
  const int perRow = ColumnCount();
  int index = 0;
  for (GameObject* item : Items()) {
    const int cell = axis == kHorizontal ? index % perRow : index / perRow;
    Place(*item, axis, lead + static_cast<float>(cell) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    ++index;
  }
}

}  // namespace velmarsk
