#include "Engine/Physics/ConvexCut.h"

#include "Engine/Base/Error.h"
#include "Engine/Base/Random.h"

namespace velmarsk {
namespace {

/// More candidates spread the points more evenly; with a few, the cut still looks like a random one.
constexpr int kCandidates = 6;
/// In shares of the sides. Corners closer than this are one, which keeps Box2D away from edges it would refuse.
constexpr float kWeld = 1e-4f;

/// Mitchell's best candidate: of a few random points, the one farthest from those already taken.
std::vector<Vec2> ScatterPoints(int count, Random& random) {
  std::vector<Vec2> points;
  points.reserve(count);
  for (int i = 0; i < count; ++i) {
    Vec2 best{0};
    float bestDistance = -1;
    for (int candidate = 0; candidate < kCandidates; ++candidate) {
      const Vec2 point{random.Value(), random.Value()};
      float nearest = INFINITY;
      for (const Vec2& taken : points) {
        nearest = std::min(nearest, glm::distance(point, taken));
      }
      if (nearest > bestDistance) {
        best = point;
        bestDistance = nearest;
      }
    }
    points.push_back(best);
  }
  return points;
}

/// The part of a convex outline on the side of the line through `origin` that `normal` points away from.
std::vector<Vec2> KeepBehind(const std::vector<Vec2>& outline, Vec2 origin, Vec2 normal) {
  std::vector<Vec2> kept;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i];
    const Vec2 to = outline[(i + 1) % outline.size()];
    const float fromSide = glm::dot(from - origin, normal);
    const float toSide = glm::dot(to - origin, normal);
    if (fromSide <= 0) {
      kept.push_back(from);
    }
    if ((fromSide < 0 && toSide > 0) || (fromSide > 0 && toSide < 0)) {
      kept.push_back(from + (to - from) * (fromSide / (fromSide - toSide)));
    }
  }
  return kept;
}

std::vector<Vec2> Welded(const std::vector<Vec2>& outline) {
  std::vector<Vec2> kept;
  for (const Vec2& point : outline) {
    if (kept.empty() || glm::distance(kept.back(), point) > kWeld) {
      kept.push_back(point);
    }
  }
  while (kept.size() > 1 && glm::distance(kept.front(), kept.back()) <= kWeld) {
    kept.pop_back();
  }
  return kept;
}

}  // namespace

std::vector<std::vector<Vec2>> CutIntoConvexPieces(const Rect& rect, int count, Random& random) {
  if (count < 1) {
    throw Error("a rectangle cannot be cut into {} pieces", count);
  }
  if (rect.IsEmpty()) {
    throw Error("a rectangle of {} by {} has nothing to cut", rect.Width(), rect.Height());
  }
  const std::vector<Vec2> points = ScatterPoints(count, random);
  const std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

  std::vector<std::vector<Vec2>> pieces;
  pieces.reserve(count);
  for (size_t i = 0; i < points.size(); ++i) {
    std::vector<Vec2> piece = square;
    for (size_t j = 0; j < points.size() && !piece.empty(); ++j) {
      if (j != i) {
        piece = KeepBehind(piece, (points[i] + points[j]) * 0.5f, points[j] - points[i]);
      }
    }
    piece = Welded(piece);
    if (piece.size() < 3) {
      continue;  // Only when two points fell on one spot, and the other took the place.
    }
    for (Vec2& corner : piece) {
      corner = rect.At(corner);
    }
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

float SignedArea(const std::vector<Vec2>& outline) {
  double twice = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return static_cast<float>(twice / 2);
}

Vec2 CentroidOf(const std::vector<Vec2>& outline) {
  // Measured from the first corner, which keeps the rounding small far from the origin.
  const Vec2 origin = outline.empty() ? Vec2(0) : outline[0];
  double twiceArea = 0;
  glm::dvec2 sum{0};
  for (size_t i = 1; i + 1 < outline.size(); ++i) {
    const glm::dvec2 a = outline[i] - origin;
    const glm::dvec2 b = outline[i + 1] - origin;
    const double cross = a.x * b.y - b.x * a.y;
    twiceArea += cross;
    sum += (a + b) * cross;
  }
  if (std::abs(twiceArea) < 1e-12) {
    return origin;
  }
  return origin + Vec2(sum / (3 * twiceArea));
}

}  // namespace velmarsk
