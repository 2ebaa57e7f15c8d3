#pragma once

#include <vector>

#include "Engine/Base/Math.h"

namespace velmarsk {

class Random;

/// Cuts a rectangle into `count` convex pieces that cover it without overlapping: each piece is the part of the
/// rectangle nearer to one of `count` scattered points than to any other, measured as shares of the rectangle's sides
/// so that a tall one is cut like a square one. The points keep their distance from one another, so no piece is a
/// sliver. Each outline runs counter-clockwise; the pieces come in the order of their points, and the same stream gives
/// the same cut. Throws for a count below 1 and for a rectangle without area.
std::vector<std::vector<Vec2>> CutIntoConvexPieces(const Rect& rect, int count, Random& random);

/// Of an outline that does not cross itself, positive when it runs counter-clockwise.
float SignedArea(const std::vector<Vec2>& outline);
/// The centre of mass of the area inside an outline that does not cross itself.
Vec2 CentroidOf(const std::vector<Vec2>& outline);

}  // namespace velmarsk
