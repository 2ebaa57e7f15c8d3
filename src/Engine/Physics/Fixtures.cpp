/*
 * Turns a Shape into Box2D fixtures on a body: one for a circle or chain, and one for each piece
 * of anything else. Points that lie too close together are merged first, and what is then too
 * small or thin is skipped, so the returned list may be empty. The body owns the fixtures in it.
 */
#include "Engine/Physics/Fixtures.h"

#include <box2d/box2d.h>

#include "Engine/Physics/Shape.h"

namespace velmarsk {
namespace {

constexpr float kShortestEdge = 2 * b2_linearSlop;

// Measures from the last point kept, so many tiny steps still add up to an edge. The two ends are
// not compared, as a chain is open; MakePolygon closes its own outline.
std::vector<b2Vec2> Welded(Shape::Piece points) {
  std::vector<b2Vec2> kept;
  for (const Vec2& point : points) {
    if (kept.empty() || b2Distance(kept.back(), {point.x, point.y}) > kShortestEdge) {
      kept.emplace_back(point.x, point.y);
    }
  }
  return kept;
}

/// Filled in by hand: the piece is convex already, and b2PolygonShape::Set aborts on corners that are nearly in line.
bool MakePolygon(Shape::Piece piece, b2PolygonShape& polygon) {
  std::vector<b2Vec2> corners = Welded(piece);
  while (corners.size() > 1 && b2Distance(corners.front(), corners.back()) <= kShortestEdge) {
    corners.pop_back();
  }
  float twiceArea = 0;
  float perimeter = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    b2Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
    // Must come before Normalize, which shrinks the edge to length 1 and returns its old length.
    twiceArea += b2Cross(corners[i] - corners[0], edge);
    perimeter += edge.Normalize();
    polygon.m_vertices[i] = corners[i];
    // Points outwards on a counter-clockwise piece: the bottom edge (1, 0) gives (0, -1).
    polygon.m_normals[i] = b2Cross(edge, 1);
    polygon.m_centroid += (1.0f / static_cast<float>(corners.size())) * corners[i];
  }
  polygon.m_count = static_cast<int>(corners.size());
  // A long strip passes when its height exceeds about b2_linearSlop, as 2 * length * height is
  // compared with slop * 2 * length. A clockwise piece has a negative area and fails.
  return polygon.m_count >= 3 && twiceArea > b2_linearSlop * perimeter;
}

bool MakeChain(Shape::Piece line, b2ChainShape& chain) {
  std::vector<b2Vec2> points = Welded(line);
  if (points.size() < 2) {
    return false;
  }
  std::ranges::reverse(points);  // Box2D's chains block on their right.
  const size_t last = points.size() - 1;
  // The extra points continue the end segments straight: (1, 0), (0, 0) gets (2, 0) before it and
  // (-1, 0) after it.
  chain.CreateChain(points.data(), static_cast<int>(points.size()), 2 * points[0] - points[1],
                    2 * points[last] - points[last - 1]);
  return true;
}

}  // namespace

std::vector<b2Fixture*> CreateFixtures(b2Body& body, const Shape& shape, b2FixtureDef definition) {
  std::vector<b2Fixture*> fixtures;
  const auto create = [&](const b2Shape& piece) {
    // CreateFixture clones the shape, so a local one is enough.
    definition.shape = &piece;
    fixtures.push_back(body.CreateFixture(&definition));
  };

  if (shape.GetKind() == Shape::Kind::Circle) {
    if (!shape.IsEmpty() && shape.Radius() > b2_linearSlop) {
      b2CircleShape circle;
      circle.m_p.Set(shape.Points()[0].x, shape.Points()[0].y);
      circle.m_radius = shape.Radius();
      create(circle);
    }
  } else if (shape.GetKind() == Shape::Kind::Chain) {
    if (b2ChainShape chain; MakeChain(shape.Points(), chain)) {
      create(chain);
    }
  } else {
    for (size_t i = 0; i < shape.PieceCount(); ++i) {
      if (b2PolygonShape polygon; MakePolygon(shape.GetPiece(i), polygon)) {
        create(polygon);
      }
    }
  }
  return fixtures;
}

}  // namespace velmarsk
