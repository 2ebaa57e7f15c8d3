#pragma once

#include <vector>

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Sprite.h"

namespace velmarsk {

/// Throws out small pictures that fly, turn and fade, in scaled time. A field of two numbers is a range that each
/// particle draws from.
class Particles : public Drawable {
 public:
  /// Begins a pass with its burst. Particles already in the air stay.
  void Play();
  /// Ends the emission; what is in the air lives on.
  void Stop() { _playing = false; }
  void Clear() { _particles.clear(); }
  /// Emitting, or with particles still in the air.
  bool IsPlaying() const { return _playing || !_particles.empty(); }
  int Count() const { return static_cast<int>(_particles.size()); }

  void Draw(Painter& painter) const override;

  /// Without one, particles are discs. Each takes a random frame.
  AssetPtr<Sprite> sprite;
  bool playOnEnable = true;
  /// While false, a pass runs but makes nothing.
  bool emitting = true;
  /// Of one pass, in seconds.
  float duration = 1;
  bool loop = false;
  /// Particles at the beginning of a pass, and per second during it.
  int burst = 0;
  float rate = 0;

  /// Particles start anywhere in an ellipse of this size.
  Vec2 area{0};
  Vec2 lifetime{1};
  Vec2 speed{1};
  Vec2 direction{0, 360};
  /// Degrees a second. Without spin, a particle points the way it was thrown.
  Vec2 spin{0};
  Vec2 startSize{0.5f};
  /// What size and colour are multiplied by at the end of a particle's life.
  float endScale = 1;
  Color endColor = kWhite.WithAlpha(0);
  Vec2 gravity{0};
  /// The rate at which speed is lost, per second.
  float drag = 0;
  /// Particles stay behind when the object moves on.
  bool worldSpace = false;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float rotation;
    float spin;
    float size;
    float age;
    float lifetime;
    int frame;
  };

  void LateUpdate() override;
  void AdvancePass(float seconds);
  void Emit(int count);

  std::vector<Particle> _particles;
  bool _playing = false;
  bool _burstIsDue = false;
  float _passTime = 0;
  float _owed = 0;

  TEMPLATE_FIELDS(Particles, Drawable, sprite, playOnEnable, emitting, duration, loop, burst, rate, area, lifetime,
                  speed, direction, spin, startSize, endScale, endColor, gravity, drag, worldSpace, Play)
};

}  // namespace velmarsk
