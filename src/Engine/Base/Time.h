#pragma once

#include <cstdint>

/// Game time, in seconds. Scaled time follows the time scale; unscaled time does not.
namespace velmarsk::Time {

inline constexpr float kFixedStep = 0.02f;

/// The scaled length of this frame, or of the fixed step while one runs.
float Delta();
float UnscaledDelta();
/// Time since the start, as of the beginning of this frame.
double Now();
double UnscaledNow();
/// The number of this frame; the first is 1.
int64_t Frame();

float Scale();
/// Takes effect with the next frame. 0 stops scaled time, and the fixed steps with it.
void SetScale(float scale);

// For the frame loop.
void BeginFrame(float seconds);
/// Enters the next fixed step if one is due, and otherwise leaves the last one.
bool NextFixedStep();

}  // namespace velmarsk::Time

/// The wall clock, in Unix time. It is the system's unless it has been made virtual.
namespace velmarsk::Clock {

int64_t UnixMilliseconds();
int64_t UnixSeconds();

/// From now on the clock starts at this time and moves with the frames only.
void MakeVirtual(int64_t unixMilliseconds);
/// Moves the clock as a user setting the date would.
void Shift(int64_t milliseconds);

}  // namespace velmarsk::Clock
