#include <bit>
#include <limits>

#include <gtest/gtest.h>

#include "Engine/Animation/Curve.h"

namespace velmarsk {
namespace {

using Value = glm::vec4;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

bool SameBits(const Value& a, const Value& b) {
  for (int i = 0; i < 4; ++i) {
    if (std::bit_cast<uint32_t>(a[i]) != std::bit_cast<uint32_t>(b[i])) {
      return false;
    }
  }
  return true;
}

// A read from where the last left off must give what a search from the start gives, to the bit, whichever way and
// however far the time moves: held stretches, a jump, zeros of either sign and an infinite value included.
TEST(CurveTest, AReadFromTheCursorMatchesASearchFromTheStart) {
  Curve<Value> curve;
  curve.keys = {
      {0, Value(1, 2, 0, 0)},
      {0.5f, Value(1, 2, 0, 0), Ease::OutBack},  // Held, with positive zeros.
      {1, Value(-0.0f, 3, 0, 0), Ease::InQuad},
      {1.5f, Value(-0.0f, 3, 0, 0)},      // Held but for a negative zero, which the step would turn positive.
      {1.5f, Value(kInfinity, 4, 0, 0)},  // A jump.
      {2, Value(kInfinity, 4, 0, 0)},
      {2.5f, Value(5, 5, 5, 5), Ease::OutElastic},
  };
  const float times[] = {-1,   0,    0.1f, 0.25f,      0.5f, 0.75f, 1,    1.2f, 1.5f, 1.75f, 2.2f, 2.5f, 3,   kInfinity,
                         2.3f, 0.3f, 1.6f, -kInfinity, 1.1f, kNaN,  0.7f, 2.4f, 2.4f, 0.6f,  0.6f, 0,    2.5f};
  Curve<Value>::Cursor cursor;
  for (const float time : times) {
    EXPECT_TRUE(SameBits(curve.At(time, cursor), curve.At(time))) << "at " << time;
  }
}

}  // namespace
}  // namespace velmarsk
