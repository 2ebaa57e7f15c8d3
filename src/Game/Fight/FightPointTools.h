#pragma once

#include "Engine/Base/Math.h"

namespace velmarsk {

/// Point geometry for spawn positions, in the battle's plane. The random draws come from the shared, seeded stream.
namespace FightPointTools {

/// The reflection of `point` through `relative`.
Vec2 GetMirrorPoint(Vec2 point, Vec2 relative);
/// `point` clamped into the rectangle, both bounds included.
Vec2 GetClosestPoint(const Rect& rect, Vec2 point);
/// A spawn position inside `bounds`: the position itself when inside (the maximum bounds excluded), else its mirror
/// through `center` when that is inside, else whichever of the two, clamped, lies farther from `center`.
Vec2 GetCorrectionPos(const Rect& bounds, Vec2 position, Vec2 center);
/// A point around the origin at a radius drawn evenly between `min` and `max`, at an even angle.
Vec2 GetRandomPosInCircle(float min, float max);
/// x drawn evenly between `xt` and `xb`, then y between `yt` and `yb`.
Vec2 GetRandomPosInRect(float xt, float yt, float xb, float yb);

}  // namespace FightPointTools
}  // namespace velmarsk
