/*
 * Draws floats, integers and points from a seeded generator. The two common streams live in the
 * Registry, so after a teardown they start again from the default seed.
 */
#include "Engine/Base/Random.h"

#include "Engine/Base/Registry.h"

namespace velmarsk {
namespace {

struct Streams {
  Random shared;
  Random cosmetic;
};

}  // namespace

Random& Random::Shared() {
  return Registry::Get<Streams>().shared;
}

Random& Random::Cosmetic() {
  return Registry::Get<Streams>().cosmetic;
}

void Random::SeedAll(uint64_t seed) {
  Shared() = Random(seed);
  // The complement gives this stream a different seed, so that the two do not run in step.
  Cosmetic() = Random(~seed);
}

float Random::Value() {
  constexpr uint64_t kLargest = (1 << 24) - 1;  // As many values as a float's mantissa holds.
  return static_cast<float>(_generator() & kLargest) / kLargest;
}

float Random::Range(float min, float max) {
  return Lerp(min, max, Value());
}

int Random::Range(int min, int max) {
  if (max <= min) {
    return min;
  }
  // Widened before subtracting, as the difference may not fit an int: -2000000000 to 2000000000
  // spans 4000000000.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(_generator() % span));
}

template <class Vector>
Vector Random::InsideUnitBall() {
  Vector point;
  // Points outside the ball, such as (0.9, 0.9) with squared length 1.62, are drawn again, which
  // keeps the rest evenly spread.
  do {
    for (int axis = 0; axis < Vector::length(); ++axis) {
      point[axis] = Range(-1.0f, 1.0f);
    }
  } while (glm::dot(point, point) > 1);
  return point;
}

Vec2 Random::InsideUnitCircle() {
  return InsideUnitBall<Vec2>();
}

Vec3 Random::InsideUnitSphere() {
  return InsideUnitBall<Vec3>();
}

}  // namespace velmarsk
