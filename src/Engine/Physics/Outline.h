#pragma once

#include <span>
#include <vector>

#include "Engine/Base/Math.h"

namespace velmarsk {

/// The true corners of a closed outline, counter-clockwise: repeated points and those on a straight stretch are left
/// out. Throws when it crosses or touches itself, or encloses nothing.
std::vector<Vec2> SimplifyOutline(std::span<const Vec2> outline);

// These two take what SimplifyOutline returns.

bool IsConvex(std::span<const Vec2> corners);
/// Three points for each triangle, counter-clockwise.
std::vector<Vec2> Triangulate(std::vector<Vec2> corners);

}  // namespace velmarsk
