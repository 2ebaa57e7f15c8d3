#pragma once

#include <deque>

#include "Engine/Base/Math.h"
#include "Engine/Render/Drawable.h"

namespace velmarsk {

/// A band that thins and fades along the way its object has come.
class Trail : public Drawable {
 public:
  /// Forgets the way, as after a jump that should leave no streak.
  void Clear() { _marks.clear(); }

  void Draw(Painter& painter) const override;

  /// How long a stretch stays, in seconds.
  float lifetime = 0.3f;
  /// At the object and at the far end, in world units.
  Vec2 thickness{0.5f, 0};

 protected:
  void WhenEnabled() override { Clear(); }

 private:
  struct Mark {
    Vec2 position;
    double time;
  };

  void LateUpdate() override;

  /// The newest first.
  std::deque<Mark> _marks;

  TEMPLATE_FIELDS(Trail, Drawable, lifetime, thickness)
};

}  // namespace velmarsk
