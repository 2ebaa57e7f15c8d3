/*
 * Sorts boxes into grid cells kept as two flat arrays, one of item numbers and one of where each
 * cell's run of them starts. Building and searching share CellsOf, so a search box that overlaps
 * an item's box always meets it in some cell, and may meet it again in others.
 */
#include "Engine/Crowd/CrowdGrid.h"

#include <algorithm>

namespace velmarsk::crowd {

void CrowdGrid::Build(std::span<const Box> boxes, float cellSize, size_t maxCells) {
  _items.clear();
  _starts.assign(1, 0);
  _columns = 0;
  _rows = 0;
  if (boxes.empty()) {
    return;
  }
  Box bounds = boxes.front();
  for (const Box& box : boxes) {
    bounds.min = glm::min(bounds.min, box.min);
    bounds.max = glm::max(bounds.max, box.max);
  }
  const Vec2 extent = bounds.max - bounds.min;
  // Each axis has at most this many cells, whatever the rest allows.
  constexpr float kMostAcross = 4096;
  // The last bound keeps the divisions by the cell size sound when the caller passes 0.
  _cellSize = std::max({cellSize, extent.x / kMostAcross, extent.y / kMostAcross, 1e-3f});
  const auto across = [&](float length) { return static_cast<size_t>(FloorToInt(length / _cellSize)) + 1; };
  // With an extent of 100 by 100, cells of 1 and at most 1000 cells, the counts go 10201, 2601,
  // 676, so the size ends at 4.
  while (across(extent.x) * across(extent.y) > std::max<size_t>(maxCells, 1)) {
    _cellSize *= 2;
  }
  _origin = bounds.min;
  _columns = static_cast<int>(across(extent.x));
  _rows = static_cast<int>(across(extent.y));

  // Counted first, then placed in item order, so that each cell lists its items in their own order.
  const size_t cellCount = static_cast<size_t>(_columns) * static_cast<size_t>(_rows);
  _starts.assign(cellCount + 1, 0);
  const auto eachCell = [&](const Box& box, auto visit) {
    const CellRange cells = CellsOf(box);
    for (int row = cells.bottom; row <= cells.top; ++row) {
      for (int column = cells.left; column <= cells.right; ++column) {
        visit(static_cast<size_t>(row) * static_cast<size_t>(_columns) + static_cast<size_t>(column));
      }
    }
  };
  for (const Box& box : boxes) {
    // Counting one place to the right lets the running sum below yield the starts: counts of 2, 0
    // and 3 become 0, 2, 2, 5.
    eachCell(box, [&](size_t cell) { ++_starts[cell + 1]; });
  }
  for (size_t cell = 0; cell < cellCount; ++cell) {
    _starts[cell + 1] += _starts[cell];
  }
  _items.resize(_starts.back());
  std::vector<uint32_t> filled(_starts.begin(), _starts.end() - 1);
  for (uint32_t item = 0; item < boxes.size(); ++item) {
    eachCell(boxes[item], [&](size_t cell) { _items[filled[cell]++] = item; });
  }
}

CrowdGrid::CellRange CrowdGrid::CellsOf(const Box& box) const {
  return {Column(box.min.x), Row(box.min.y), Column(box.max.x), Row(box.max.y)};
}

int CrowdGrid::Column(float x) const {
  // Anything beyond the grid falls into its border cells. The clamp needs at least one column, so
  // an empty grid must not get here.
  return std::clamp(FloorToInt((x - _origin.x) / _cellSize), 0, _columns - 1);
}

int CrowdGrid::Row(float y) const {
  return std::clamp(FloorToInt((y - _origin.y) / _cellSize), 0, _rows - 1);
}

}  // namespace velmarsk::crowd
