/*
 * Turns a share of the time into a share of the way. The shapes with an in form are written once,
 * starting slowly, and Out and InOut mirror them for the other variants, while Bounce is written
 * directly in its out form. Eased picks the curve and settles both ends itself.
 */
#include "Engine/Tween/Ease.h"

#include "Engine/Base/Math.h"

namespace velmarsk {
namespace {

using Shape = float (*)(float);

float Sine(float t) {
  return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
  return t * t;
}

float Cubic(float t) {
  return t * t * t;
}

float Back(float t) {
  constexpr float kPull = 1.7f;  // Swings out by a tenth of the way.
  return t * t * (t + kPull * (t - 1));
}

float Elastic(float t) {
  constexpr float kSwings = 3;
  // The cosine is 1 at t = 1, where the swings must end, and the power keeps the early ones small.
  return std::pow(t, 6.0f) * std::cos((1 - t) * kSwings * 2 * kPi);
}

/// A fall that takes one unit of time, then three hops, each half as long as the one before.
float Bounce(float t) {
  constexpr float kUnits = 1 + 1 + 0.5f + 0.25f;
  float fromPeak = t * kUnits;
  float halfHop = 1;
  // At t = 1, fromPeak runs 2.75, 1.25, 0.5, 0.125 and halfHop 1, 0.5, 0.25, 0.125, which gives 1.
  // The floor of 0.125 keeps rounding from adding a fourth hop.
  while (fromPeak > halfHop && halfHop > 0.125f) {
    fromPeak -= halfHop * 1.5f;
    halfHop /= 2;
  }
  return 1 - Quad(halfHop) + Quad(fromPeak);
}

float Out(Shape in, float t) {
  return 1 - in(1 - t);
}

float InOut(Shape in, float t) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float progress) {
  // The ends skip the curves, so rounding cannot leave a value short. Step gets its 1 only from
  // here.
  if (progress <= 0 || progress >= 1) {
    return Clamp01(progress);
  }
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::InSine:
      return Sine(progress);
    case Ease::OutSine:
      return Out(Sine, progress);
    case Ease::InOutSine:
      return InOut(Sine, progress);
    case Ease::InQuad:
      return Quad(progress);
    case Ease::OutQuad:
      return Out(Quad, progress);
    case Ease::InOutQuad:
      return InOut(Quad, progress);
    case Ease::InCubic:
      return Cubic(progress);
    case Ease::OutCubic:
      return Out(Cubic, progress);
    case Ease::InOutCubic:
      return InOut(Cubic, progress);
    case Ease::InBack:
      return Back(progress);
    case Ease::OutBack:
      return Out(Back, progress);
    case Ease::OutElastic:
      return Out(Elastic, progress);
    case Ease::OutBounce:
      return Bounce(progress);
    case Ease::Flash:
      return Clamp01(2 * progress);
    case Ease::Step:
      return 0;
  }
  return progress;
}

}  // namespace velmarsk
