#pragma once

#include <chrono>

namespace velmarsk {

/// Holds a loop to the host's target frame rate by sleeping.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and returns the seconds since the last one began.
  float WaitForFrame();

 private:
  std::chrono::steady_clock::time_point _lastFrame = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point _due = _lastFrame;
};

/// The length of a frame at the host's target frame rate.
float TargetFrameSeconds();

}  // namespace velmarsk
