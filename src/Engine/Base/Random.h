#pragma once

#include <cstdint>
#include <random>

#include "Engine/Base/Math.h"

namespace velmarsk {

/// A stream of random numbers that depends on its seed alone, whatever the standard library.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : _generator(seed) {}

  /// The stream that the game's rules draw from.
  static Random& Shared();
  /// The stream for what only decorates, so that adding a spark never changes a battle.
  static Random& Cosmetic();
  static void SeedAll(uint64_t seed);

  /// From 0 to 1, both included.
  float Value();
  /// From `min` to `max`, both included.
  float Range(float min, float max);
  /// From `min` up to but not including `max`; `min` when that range is empty.
  int Range(int min, int max);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

 private:
  template <class Vector>
  Vector InsideUnitBall();

  std::mt19937_64 _generator;
};

}  // namespace velmarsk
