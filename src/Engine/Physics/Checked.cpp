/*
 * Every check here ends in one range test that throws when a number is out of bounds; vectors are
 * tested by component.
 */
#include "Engine/Physics/Checked.h"

namespace velmarsk {
namespace {

constexpr float kLargest = 1e9f;
constexpr float kSmallestPositive = 1e-6f;

void RequireAtLeast(float value, float least) {
  // Negated because NaN fails both comparisons and so has to land in the throw.
  if (!(value >= least && value <= kLargest)) {
    throw Error("{} is not between {} and {}", value, least, kLargest);
  }
}

}  // namespace

void RequireSane(float value) {
  RequireAtLeast(value, -kLargest);
}

void RequireSane(Vec2 value) {
  RequireSane(value.x);
  RequireSane(value.y);
}

void RequireNotNegative(float value) {
  RequireAtLeast(value, 0);
}

void RequirePositive(float value) {
  RequireAtLeast(value, kSmallestPositive);
}

void RequirePositive(Vec2 value) {
  RequirePositive(value.x);
  RequirePositive(value.y);
}

}  // namespace velmarsk
