/*
 * Draws a shard of a sprite frame as a fan: each outline corner gives a position, moved and
 * mirrored onto the object, and a place in the picture.
 */
#include "Engine/Render/SpritePiece.h"

#include "Engine/Render/Painter.h"

namespace velmarsk {

void SpritePiece::Draw(Painter& painter) const {
  if (!sprite || outline.size() < 3) {
    return;
  }
  // The shift applies first, so the flip mirrors about `center`: with center (2, 0) and flipX,
  // corner (3, 0) lands at (-1, 0).
  const Affine placement = Affine::From({}, 0, {flipX ? -1 : 1, flipY ? -1 : 1}) * Affine::From(-center, 0, Vec2(1));
  Rect reach{outline[0], outline[0]};
  for (const Vec2& corner : outline) {
    reach = reach.Including(corner);
  }
  // As for a whole picture, one that is never in view is never rasterised.
  if (!painter.IsInView(reach, placement)) {
    return;
  }

  const Rect whole = sprite->Bounds();
  const Vec2 unitsPerPixel = whole.Size() / sprite->Size();
  const AtlasRegion& region = painter.RegionOf(*sprite, frame, std::max(unitsPerPixel.x, unitsPerPixel.y));
  std::vector<Painter::Corner> corners;
  corners.reserve(outline.size());
  for (const Vec2& corner : outline) {
    corners.push_back({placement.Point(corner), (corner - whole.min) / whole.Size()});
  }
  painter.Fan(region, corners);
}

}  // namespace velmarsk
