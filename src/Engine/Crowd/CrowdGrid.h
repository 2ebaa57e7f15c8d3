#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Base/Math.h"

namespace velmarsk::crowd {

struct Box {
  Vec2 min;
  Vec2 max;
};

/// Items sorted into the square cells of a uniform grid over all of them, so that a step looks only at those near an
/// agent. An item is listed in every cell that its box touches, and the items of a cell are in their own order. Not for
/// use outside this folder.
class CrowdGrid {
 public:
  /// Cells are at least `cellSize` wide, and wider where `boxes` spread so far that more than `maxCells` would be
  /// needed.
  void Build(std::span<const Box> boxes, float cellSize, size_t maxCells);

  /// Calls `visit(item)` for the items of each cell that `box` touches, cell by cell, row by row.
  template <class Visit>
  void ForEachNear(const Box& box, Visit visit) const;

 private:
  struct CellRange {
    int left, bottom, right, top;
  };
  CellRange CellsOf(const Box& box) const;
  int Column(float x) const;
  int Row(float y) const;

  Vec2 _origin{0};
  float _cellSize = 1;
  int _columns = 0;
  int _rows = 0;
  /// The items of cell c are _items[_starts[c]] up to _items[_starts[c + 1]].
  std::vector<uint32_t> _starts;
  std::vector<uint32_t> _items;
};

template <class Visit>
void CrowdGrid::ForEachNear(const Box& box, Visit visit) const {
  if (_items.empty()) {
    return;
  }
  const CellRange cells = CellsOf(box);
  for (int row = cells.bottom; row <= cells.top; ++row) {
    const size_t first = static_cast<size_t>(row) * static_cast<size_t>(_columns);
    const uint32_t begin = _starts[first + static_cast<size_t>(cells.left)];
    const uint32_t end = _starts[first + static_cast<size_t>(cells.right) + 1];
    // The cells of a row follow one another, so their items do too.
    for (uint32_t i = begin; i < end; ++i) {
      visit(_items[i]);
    }
  }
}

}  // namespace velmarsk::crowd
