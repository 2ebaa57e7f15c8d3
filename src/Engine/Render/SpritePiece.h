#pragma once

#include <vector>

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Sprite.h"

namespace velmarsk {

/// Shows a convex part of one frame of a sprite, as a shard of a broken picture. The corners of `outline` are points of
/// the sprite laid out around its pivot, in world units (as in Sprite::Bounds), and `center` is the point of the sprite
/// that sits on the object. The flips mirror the whole about the object, as those of a SpriteRenderer do. The flash is
/// not drawn.
class SpritePiece : public Drawable {
 public:
  void Draw(Painter& painter) const override;

  AssetPtr<Sprite> sprite;
  int frame = 0;
  bool flipX = false;
  bool flipY = false;
  std::vector<Vec2> outline;
  Vec2 center{0};

  TEMPLATE_FIELDS(SpritePiece, Drawable, sprite, frame, flipX, flipY, outline, center)
};

}  // namespace velmarsk
