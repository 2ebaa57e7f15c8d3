/*
 * Keeps a list of particles and moves, ages and draws them. Play starts a pass, and each late
 * update first advances the particles in the air, then drops the expired ones and lets the pass
 * emit new ones. A new particle is therefore first drawn where it was thrown, at age zero. Draw
 * works out size and colour from the share of life that has gone by, so neither is stored as it
 * changes.
 */
#include "Engine/Render/Particles.h"

#include "Engine/Base/Random.h"
#include "Engine/Base/Time.h"
#include "Engine/Render/Painter.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {
namespace {

constexpr int kMostParticles = 2000;

float Within(Vec2 range) {
  return Random::Cosmetic().Range(range.x, range.y);
}

}  // namespace

void Particles::Play() {
  // The burst waits for the late update, because a pooled effect is activated first and put in its place afterwards.
  _playing = true;
  _burstIsDue = true;
  _passTime = 0;
  _owed = 0;
}

void Particles::WhenEnabled() {
  if (playOnEnable) {
    Play();
  }
}

void Particles::WhenDisabled() {
  Stop();
  Clear();
}

void Particles::LateUpdate() {
  const float seconds = Time::Delta();
  // The exponential makes the loss independent of the frame rate: a drag of 2 over half a second
  // leaves 37 % of the speed, in one step or in many.
  const float slowdown = std::exp(-drag * seconds);
  for (Particle& particle : _particles) {
    particle.velocity = (particle.velocity + gravity * seconds) * slowdown;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (_playing) {
    AdvancePass(seconds);
  }
}

void Particles::AdvancePass(float seconds) {
  // The fraction is carried over: a rate of 30 at 60 updates a second owes 0.5 each time, so every
  // second update makes one particle.
  _owed += rate * seconds;
  const int due = FloorToInt(_owed);
  _owed -= static_cast<float>(due);
  if (emitting) {
    Emit(due + (_burstIsDue ? burst : 0));
  }

  // The clock moves on after the emission, so even a pass shorter than one update gives its burst.
  // A looping pass has its next burst in the update after this one.
  _passTime += seconds;
  _burstIsDue = _passTime >= duration;
  if (_burstIsDue) {
    _passTime = 0;
    _playing = loop;
  }
}

void Particles::Emit(int count) {
  // In world space the object's transform is applied once, at birth; otherwise the painter applies
  // it at each draw.
  const Affine space = worldSpace ? Object().LocalToWorld() : Affine();
  // Particles beyond the limit are dropped, not put off until there is room.
  for (int i = 0; i < count && Count() < kMostParticles; ++i) {
    Particle& particle = _particles.emplace_back();
    const Vec2 heading = space.Vector(DirectionOf(Within(direction)));
    particle.position = space.Point(Random::Cosmetic().InsideUnitCircle() * area / 2.0f);
    particle.velocity = heading * Within(speed);
    particle.rotation = AngleOf(heading);
    particle.spin = Within(spin);
    particle.size = Within(startSize) * glm::length(space.x);
    particle.lifetime = Within(lifetime);
    particle.frame = Random::Cosmetic().Range(0, sprite ? sprite->FrameCount() : 1);
  }
}

void Particles::Draw(Painter& painter) const {
  if (worldSpace) {
    painter.UseWorldSpace();
  }
  for (const Particle& particle : _particles) {
    const float age = particle.age / particle.lifetime;
    const float size = particle.size * Lerp(1.0f, endScale, age);
    const Affine placement = Affine::From(particle.position, particle.rotation, Vec2(size));
    const Color color = Lerp(kWhite, endColor, age * age);  // Fading late keeps a spray crisp.
    if (sprite) {
      // Dividing by the width makes the picture one unit wide, so a particle's size is its width:
      // 64 by 32 pixels become 1 by 0.5.
      painter.Picture(*sprite, particle.frame, Rect::Around({}, sprite->Size() / sprite->Size().x), placement, color);
    } else {
      painter.Quad(Atlas::Instance().Disc(), Rect::Around({}, Vec2(1)), placement, color);
    }
  }
}

}  // namespace velmarsk
