/*
 * Shows a sprite mirrored about its pivot, and plays its frames over time. Draw asks the virtual
 * Frame for the picture to show, so Flipbook animates by overriding that alone, counting from the
 * last Restart.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Base/Time.h"
#include "Engine/Render/Painter.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {
namespace {

Affine Flip(bool x, bool y) {
  return Affine::From({}, 0, {x ? -1 : 1, y ? -1 : 1});
}

}  // namespace

Rect SpriteRenderer::LocalBounds() const {
  return sprite ? Flip(flipX, flipY).Bounds(sprite->Bounds()) : Rect{};
}

Rect SpriteRenderer::Bounds() const {
  return Object().LocalToWorld().Bounds(LocalBounds());
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (sprite) {
    painter.Picture(*sprite, Frame(), sprite->Bounds(), Flip(flipX, flipY));
  }
}

void Flipbook::Restart() {
  _startTime = Time::Now();
}

float Flipbook::Length() const {
  return sprite && framesPerSecond > 0 ? static_cast<float>(sprite->FrameCount()) / framesPerSecond : 0;
}

int Flipbook::Frame() const {
  const int count = sprite ? sprite->FrameCount() : 1;
  // With 3 frames at 12 per second, 0.3 seconds give 3: a loop is back at frame 0, otherwise frame
  // 2 stays.
  const int played = TruncateToInt((Time::Now() - _startTime) * framesPerSecond);
  return loop ? played % count : std::min(played, count - 1);
}

}  // namespace velmarsk
