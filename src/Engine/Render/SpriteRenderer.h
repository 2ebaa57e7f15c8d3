#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Sprite.h"

namespace velmarsk {

/// Shows a sprite in the world, around its pivot.
class SpriteRenderer : public Drawable {
 public:
  /// In the object's space; empty without a sprite.
  Rect LocalBounds() const;
  /// The upright box around the sprite in the world.
  Rect Bounds() const;

  void Draw(Painter& painter) const override;

  AssetPtr<Sprite> sprite;
  bool flipX = false;
  bool flipY = false;

 protected:
  virtual int Frame() const { return 0; }

  TEMPLATE_FIELDS(SpriteRenderer, Drawable, sprite, flipX, flipY)
};

/// Plays the frames of a sprite in scaled time, from the first whenever it is enabled.
class Flipbook : public SpriteRenderer {
 public:
  void Restart();
  /// Of one pass, in seconds.
  float Length() const;
  int Frame() const override;

  float framesPerSecond = 12;
  /// Otherwise it stays on the last frame.
  bool loop = true;

 protected:
  void WhenEnabled() override { Restart(); }

 private:
  double _startTime = 0;

  TEMPLATE_FIELDS(Flipbook, SpriteRenderer, framesPerSecond, loop, Restart)
};

}  // namespace velmarsk
