#pragma once

#include <vector>

#include "Engine/UI/Align.h"
#include "Engine/UI/Layout.h"

namespace velmarsk {

/// Base of the layouts that place an object's active children, in sibling order. The children's scale plays no part.
class LayoutGroup : public LayoutDriver, public LayoutContent {
 public:
  Edges padding;
  /// Where the children go when there is room to spare.
  Align align = Align::Center;

 protected:
  std::vector<GameObject*> Items() const;
  /// The room inside the padding.
  Rect Inner() const;
  /// Where a run of `length` starts, measured from the left or from the top of Inner.
  float Lead(Axis axis, float length) const;
  /// Puts the item's left or top edge at `offset` from that of Inner.
  void Place(GameObject& item, Axis axis, float offset, float size) const;

  TEMPLATE_FIELDS(LayoutGroup, LayoutDriver, padding, align)
};

/// Children one after the other, each at its own size.
class LineLayout : public LayoutGroup {
 public:
  float PreferredSize(Axis axis) const override;

  float spacing = 0;
  /// Makes the children as thick as the line.
  bool stretch = false;

 protected:
  explicit LineLayout(Axis along) : _along(along) {}
  void PlaceChildren(Axis axis) override;

 private:
  Axis _along;

  TEMPLATE_FIELDS(LineLayout, LayoutGroup, spacing, stretch)
};

class Row : public LineLayout {
 public:
  Row() : LineLayout(kHorizontal) {}

  TEMPLATE_FIELDS(Row, LineLayout, )
};

class Column : public LineLayout {
 public:
  Column() : LineLayout(kVertical) {}

  TEMPLATE_FIELDS(Column, LineLayout, )
};

/// Children in equal cells, row by row.
class Grid : public LayoutGroup {
 public:
  float PreferredSize(Axis axis) const override;

  Vec2 cellSize{100};
  Vec2 spacing{0};
  /// 0 means as many as fit.
  int columns = 0;

 protected:
  void PlaceChildren(Axis axis) override;

 private:
  int ColumnCount() const;

  TEMPLATE_FIELDS(Grid, LayoutGroup, cellSize, spacing, columns)
};

/// Marks a child that its parent's layout leaves alone, such as a background.
class OutsideLayout : public Component {
  TEMPLATE_FIELDS(OutsideLayout, Component, )
};

}  // namespace velmarsk
