/*
 * Checks and tidies an outline, then tells whether it is convex or cuts it into triangles.
 * SimplifyOutline goes first: IsConvex takes a clockwise bend for a dent, and Triangulate cuts
 * only at counter-clockwise ones, so both rely on the winding it sets. All of them judge by the
 * sign of Turn, which works in doubles.
 */
#include "Engine/Physics/Outline.h"

#include <algorithm>

#include "Engine/Base/Error.h"

namespace velmarsk {
namespace {

/// Twice the area of the triangle; positive when it runs counter-clockwise.
double Turn(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// A point of an outline between its two neighbours.
struct Corner {
  // Neighbours wrap around. The size is added before the 1 is taken off, as index 0 would
  // otherwise fall below zero in an unsigned type.
  Corner(std::span<const Vec2> outline, size_t index)
      : before(outline[(index + outline.size() - 1) % outline.size()]),
        point(outline[index]),
        after(outline[(index + 1) % outline.size()]) {}

  double Bend() const { return Turn(before, point, after); }
  bool Covers(Vec2 other) const {
    // Points on the triangle's edge count as covered. Its own corners are left out by value, so a
    // second point at the same place is too.
    return other != before && other != point && other != after && Turn(before, point, other) >= 0 &&
           Turn(point, after, other) >= 0 && Turn(after, before, other) >= 0;
  }

  Vec2 before;
  Vec2 point;
  Vec2 after;
};

bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  // Needed for segments on one line, where every Turn is 0: (0, 0)-(1, 0) and (2, 0)-(3, 0) would
  // otherwise seem to meet.
  const bool boundsMeet =
      glm::all(glm::lessThanEqual(glm::max(glm::min(a, b), glm::min(c, d)), glm::min(glm::max(a, b), glm::max(c, d))));
  return boundsMeet && Turn(a, b, c) * Turn(a, b, d) <= 0 && Turn(c, d, a) * Turn(c, d, b) <= 0;
}

bool MeetsItself(std::span<const Vec2> corners) {
  const size_t count = corners.size();
  for (size_t i = 0; i < count; ++i) {
    const size_t end = i == 0 ? count - 1 : count;  // The last edge is a neighbour of the first.
    // Starts two edges on, as neighbouring edges share a corner and would always meet.
    for (size_t j = i + 2; j < end; ++j) {
      if (SegmentsMeet(corners[i], corners[i + 1], corners[j], corners[(j + 1) % count])) {
        return true;
      }
    }
  }
  return false;
}

void DropStraightPoints(std::vector<Vec2>& points) {
  for (size_t i = 0; i < points.size();) {
    if (Corner(points, i).Bend() == 0) {
      points.erase(points.begin() + static_cast<ptrdiff_t>(i));
      // Starts over, as the removal gives the points on both sides a new neighbour and may
      // straighten them. Repeated points and spikes bend by 0 too, and an outline all on one line
      // shrinks to nothing.
      i = 0;
    } else {
      ++i;
    }
  }
}

/// A corner that can be cut off without taking anything else with it.
size_t FindEar(std::span<const Vec2> corners) {
  for (size_t i = 0; i < corners.size(); ++i) {
    const Corner corner(corners, i);
    if (corner.Bend() > 0 && std::ranges::none_of(corners, [&](Vec2 other) { return corner.Covers(other); })) {
      return i;
    }
  }
  throw Error("the outline cannot be cut into triangles");
}

}  // namespace

std::vector<Vec2> SimplifyOutline(std::span<const Vec2> outline) {
  std::vector<Vec2> corners(outline.begin(), outline.end());
  DropStraightPoints(corners);
  if (corners.empty()) {
    throw Error("the outline encloses no area");
  }
  if (MeetsItself(corners)) {
    throw Error("the outline crosses itself");
  }
  double winding = 0;
  for (size_t i = 2; i < corners.size(); ++i) {
    // A fan from the first corner, adding up to twice the signed area: (0, 0), (0, 1), (1, 1), (1,
    // 0) gives -1 - 1 = -2 and is reversed.
    winding += Turn(corners[0], corners[i - 1], corners[i]);
  }
  if (winding < 0) {
    std::ranges::reverse(corners);
  }
  return corners;
}

bool IsConvex(std::span<const Vec2> corners) {
  for (size_t i = 0; i < corners.size(); ++i) {
    if (Corner(corners, i).Bend() < 0) {
      return false;
    }
  }
  return true;
}

std::vector<Vec2> Triangulate(std::vector<Vec2> corners) {
  std::vector<Vec2> triangles;
  // Each round cuts off one corner, so n corners give n - 2 triangles, stored as three points each
  // in one flat list.
  while (corners.size() >= 3) {
    const size_t index = FindEar(corners);
    const Corner ear(corners, index);
    triangles.insert(triangles.end(), {ear.before, ear.point, ear.after});
    corners.erase(corners.begin() + static_cast<ptrdiff_t>(index));
  }
  return triangles;
}

}  // namespace velmarsk
