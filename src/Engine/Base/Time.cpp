/*
 * Keeps one shared record of game time, which the frame loop advances and the other functions
 * read. BeginFrame adds a frame to the scaled and unscaled totals and to a balance of unstepped
 * time, which repeated calls of NextFixedStep pay off one fixed step at a time. The wall clock is
 * the system's time or the unscaled total, plus an offset.
 */
#include "Engine/Base/Time.h"

#include <algorithm>
#include <chrono>

#include "Engine/Base/Math.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {
namespace {

/// After a stall the game slows down rather than trying to catch up with ever more fixed steps.
constexpr float kLongestFrame = 1.0f / 3;

struct TimeState {
  float scale = 1;
  float delta = 0;
  float unscaledDelta = 0;
  double now = 0;
  double unscaledNow = 0;
  double notYetStepped = 0;
  int64_t frame = 0;
  bool inFixedStep = false;

  bool clockIsVirtual = false;
  int64_t clockOffset = 0;
};

TimeState& State() {
  return Registry::Get<TimeState>();
}

int64_t ClockSource() {
  using namespace std::chrono;
  if (State().clockIsVirtual) {
    return TruncateToInt<int64_t>(std::round(State().unscaledNow * 1000));
  }
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

float Time::Delta() {
  return State().inFixedStep ? kFixedStep : State().delta;
}

float Time::UnscaledDelta() {
  return State().unscaledDelta;
}

double Time::Now() {
  return State().now;
}

double Time::UnscaledNow() {
  return State().unscaledNow;
}

int64_t Time::Frame() {
  return State().frame;
}

float Time::Scale() {
  return State().scale;
}

void Time::SetScale(float scale) {
  State().scale = std::max(0.0f, scale);
}

void Time::BeginFrame(float seconds) {
  TimeState& state = State();
  ++state.frame;
  state.unscaledDelta = seconds;
  state.unscaledNow += seconds;
  // The cap comes before the scale and leaves the unscaled time alone: a frame of 1 s at scale 2
  // adds 1/3 * 2, about 0.667 s.
  state.delta = std::min(seconds, kLongestFrame) * state.scale;
  state.now += state.delta;
  state.notYetStepped += state.delta;
}

bool Time::NextFixedStep() {
  TimeState& state = State();
  // The loop must call this until it returns false, or Delta goes on returning the fixed step.
  // What is left, less than one step, carries over to the next frame.
  state.inFixedStep = state.notYetStepped >= kFixedStep;
  if (state.inFixedStep) {
    state.notYetStepped -= kFixedStep;
  }
  return state.inFixedStep;
}

int64_t Clock::UnixMilliseconds() {
  return ClockSource() + State().clockOffset;
}

int64_t Clock::UnixSeconds() {
  return UnixMilliseconds() / 1000;
}

void Clock::MakeVirtual(int64_t unixMilliseconds) {
  State().clockIsVirtual = true;
  // The flag is set first, so ClockSource already counts in frames here and the clock reads
  // exactly the given time now. An earlier Shift is overwritten.
  State().clockOffset = unixMilliseconds - ClockSource();
}

void Clock::Shift(int64_t milliseconds) {
  State().clockOffset += milliseconds;
}

}  // namespace velmarsk
