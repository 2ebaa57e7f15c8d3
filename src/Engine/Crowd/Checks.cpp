/*
 * Throws an Error for crowd numbers out of range; the scalar checks differ only in the lower bound
 * that they hand to one shared test.
 */
#include "Engine/Crowd/Checks.h"

#include "Engine/Base/Error.h"

namespace velmarsk::crowd {
namespace {

constexpr float kLargest = 1e9f;

void RequireBetween(std::string_view what, float value, float least) {
  // Asks whether the value is inside and negates that, because every comparison with NaN is false:
  // NaN throws here, while a test for being outside would let it pass.
  if (!(value >= least && value <= kLargest)) {
    throw Error("the crowd {} {} is not between {} and {}", what, value, least, kLargest);
  }
}

}  // namespace

void RequireSane(std::string_view what, float value) {
  RequireBetween(what, value, -kLargest);
}

void RequireSane(std::string_view what, Vec2 value) {
  if (!(std::abs(value.x) <= kLargest && std::abs(value.y) <= kLargest)) {
    throw Error("the crowd {} ({}, {}) is not within {} of the origin", what, value.x, value.y, kLargest);
  }
}

void RequireNotNegative(std::string_view what, float value) {
  RequireBetween(what, value, 0);
}

void RequirePositive(std::string_view what, float value) {
  constexpr float kSmallestPositive = 1e-6f;
  RequireBetween(what, value, kSmallestPositive);
}

}  // namespace velmarsk::crowd
