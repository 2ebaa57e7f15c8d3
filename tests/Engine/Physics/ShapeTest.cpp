/*
 * Checks shapes by themselves, without a scene: whether two of them overlap, and what placing one
 * by an affine transform makes of its points, radius and bounds. Touching counts as overlap, and a
 * shape placed at infinity or beyond the world's reach becomes empty and overlaps nothing. Most
 * shapes are images of one box from -1 to 1, so the expected values can be worked out from that.
 */
#include <limits>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Physics/Shape.h"

namespace velmarsk {
namespace {

Shape Placed(const Shape& original, const Affine& placement) {
  Shape shape;
  shape.Place(original, placement);
  return shape;
}

/// The unit box about the origin, as a collider of two by two makes it.
Shape UnitBox() {
  return Shape::Box(Rect::Around(Vec2(0), Vec2(2)));
}

TEST(ShapeTest, OverlapsCountsTouchingTheSameFromEitherSide) {
  const Shape box = UnitBox();
  const Shape mirrored = Placed(box, Affine::From(Vec2(0), 0, Vec2(-1, 1)));
  // The turned box reaches sqrt(2) = 1.414 to its left, so from 2.5 its corner stops at 1.086,
  // short of the side at 1. From 2.4, as in a case below, it reaches 0.986 and overlaps.
  const Shape tilted = Placed(box, Affine::From(Vec2(2.5f, 0), 45, Vec2(1)));
  const Shape flat = Placed(box, Affine::From(Vec2(3, 0), 0, Vec2(0)));
  // An L of three unit squares: a circle in its notch meets none of the pieces.
  const Shape bent = Shape::Polygon(std::vector<Vec2>{{-1, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}});
  // Many cases come in pairs on either side of the limit. Near the corner (1, 1), a circle at
  // (1.8, 1.8) is 1.13 away and misses with radius 1, while one at (1.7, 1.7) is 0.99 away and
  // hits, though the bounds overlap in both. The circle in the notch would hit the convex hull of
  // the L, so the pieces have to be tested one by one.
  const struct {
    std::string_view name;
    Shape a;
    Shape b;
    bool overlaps;
  } cases[] = {
      {"circles that touch", Shape::Circle({0, 0}, 1), Shape::Circle({2, 0}, 1), true},
      {"circles just apart", Shape::Circle({0, 0}, 1), Shape::Circle({2.0001f, 0}, 1), false},
      {"points at one place", Shape::Circle({1, 1}, 0), Shape::Circle({1, 1}, 0), true},
      {"a circle on a side", Shape::Circle({2, 0.5f}, 1), box, true},
      {"a circle short of a side", Shape::Circle({2, 0.5f}, 0.999f), box, false},
      {"a point on a side", Shape::Circle({1, 0.25f}, 0), box, true},
      {"a point on a corner", Shape::Circle({-1, 1}, 0), box, true},
      {"a point just outside", Shape::Circle({1.0001f, 0}, 0), box, false},
      {"a circle off a corner", Shape::Circle({1.8f, 1.8f}, 1), box, false},
      {"a circle over a corner", Shape::Circle({1.7f, 1.7f}, 1), box, true},
      {"a small circle deep inside", Shape::Circle({300, -400}, 0.01f), Shape::Box(Rect::Around(Vec2(0), Vec2(2000))),
       true},
      {"a circle in a mirrored box", Shape::Circle({0.5f, 0}, 0.1f), mirrored, true},
      {"a circle on a mirrored side", Shape::Circle({-2, 0}, 1), mirrored, true},
      {"a circle on a box squashed to a point", Shape::Circle({3, 1}, 1), flat, true},
      {"a circle by a box squashed to a point", Shape::Circle({3, 1.01f}, 1), flat, false},
      {"boxes side by side", box, Placed(box, Affine::From(Vec2(2, 1), 0, Vec2(1))), true},
      {"boxes a hair apart", box, Placed(box, Affine::From(Vec2(2.0001f, 0), 0, Vec2(1))), false},
      {"a box and a turned box apart", box, tilted, false},
      {"a box and a turned box", box, Placed(box, Affine::From(Vec2(2.4f, 0), 45, Vec2(1))), true},
      {"a circle in a notch", Shape::Circle({0.6f, 0.6f}, 0.5f), bent, false},
      {"a circle in a notch, touching", Shape::Circle({0.5f, 0.5f}, 0.5f), bent, true},
      {"a chain through a box", Shape::Chain({{-5, 0.5f}, {5, 0.5f}}), box, true},
      {"a chain by a circle", Shape::Chain({{-5, 2}, {5, 2}}), Shape::Circle({0, 0}, 1.99f), false},
      {"an empty shape", Shape(), Shape::Circle({0, 0}, 1), false},
      {"a shape beyond the world", Placed(box, Affine::From(Vec2(2 * kWorldReach, 0), 0, Vec2(1))),
       Shape::Circle({0, 0}, 1), false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(each.a.Overlaps(each.b), each.overlaps);
    // The answer must not depend on which shape is asked.
    EXPECT_EQ(each.b.Overlaps(each.a), each.overlaps);
  }
}

TEST(ShapeTest, PlaceGivesTheImageAndItsBounds) {
  const Shape box = UnitBox();
  const Shape mirrored = Placed(box, Affine::From(Vec2(5, 0), 0, Vec2(-2, 1)));
  EXPECT_EQ(mirrored.GetKind(), Shape::Kind::Convex);
  // Mirroring reverses the winding, so the points come back in reverse order and run
  // counter-clockwise again.
  EXPECT_EQ(mirrored.Points(), (std::vector<Vec2>{{7, 1}, {3, 1}, {3, -1}, {7, -1}}));
  EXPECT_EQ(mirrored.Bounds().min, Vec2(3, -1));
  EXPECT_EQ(mirrored.Bounds().max, Vec2(7, 1));

  // The scale takes the centre to (2, 0), the turn to (0, 2) and the shift to (0, 3). A circle
  // stays a circle, with the larger of the two scales for its radius, so it spans -3 to 3 across
  // and 0 to 6 upwards.
  const Shape circle = Placed(Shape::Circle({1, 0}, 1), Affine::From(Vec2(0, 1), 90, Vec2(2, 3)));
  EXPECT_EQ(circle.Radius(), 3);
  EXPECT_NEAR(circle.Bounds().min.x, -3, 1e-5f);
  EXPECT_NEAR(circle.Bounds().max.y, 6, 1e-5f);

  // One shape is placed again and again, so each result must replace all of the last one: no
  // corner of the box may remain beside the circle's centre.
  Shape reused = box;
  reused.Place(box, Affine::From(Vec2(std::numeric_limits<float>::infinity(), 0), 0, Vec2(1)));
  EXPECT_TRUE(reused.IsEmpty());
  reused.Place(Shape::Circle({0, 0}, 1), Affine::From(Vec2(1, 1), 0, Vec2(1)));
  EXPECT_EQ(reused.Points(), (std::vector<Vec2>{{1, 1}}));
  EXPECT_EQ(reused.Bounds().min, Vec2(0, 0));
  // A circle leaves the world by its centre or by its radius.
  reused.Place(Shape::Circle({0, 0}, 1), Affine::From(Vec2(2 * kWorldReach, 0), 0, Vec2(1)));
  EXPECT_TRUE(reused.IsEmpty());
  EXPECT_EQ(reused.Bounds(), Rect());
  reused.Place(Shape::Circle({0, 0}, 1), Affine::From(Vec2(0), 0, Vec2(2 * kWorldReach)));
  EXPECT_TRUE(reused.IsEmpty());
}

}  // namespace
}  // namespace velmarsk
