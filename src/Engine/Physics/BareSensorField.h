#pragma once

#include <memory>

namespace velmarsk {

/// Circles that only sense, in a physics world of their own that knows nothing of the scene: each step moves every
/// circle a little and steps the world with the engine's own settings. It is the floor that measurements of the
/// battle's frame are held against.
class BareSensorField {
 public:
  /// `count` circles of radius 0.5 scattered over an arena of the battle's size, from a fixed seed.
  explicit BareSensorField(int count);
  ~BareSensorField();
  BareSensorField(const BareSensorField&) = delete;
  BareSensorField& operator=(const BareSensorField&) = delete;

  /// Steps the world one fixed step, each circle moving at its own velocity and turning back at the arena's edges.
  void Step();
  /// Circle pairs that touch after the last step.
  int TouchingPairs() const;

 private:
  struct World;
  std::unique_ptr<World> _world;
};

}  // namespace velmarsk
