#include "Engine/App/FramePacer.h"

#include <thread>
#include <utility>

#include "Engine/Base/Host.h"

namespace velmarsk {

float TargetFrameSeconds() {
  return 1.0f / static_cast<float>(std::max(1, Host::Instance().targetFrameRate));
}

float FramePacer::WaitForFrame() {
  using namespace std::chrono;
  // Counting from when the last frame was due keeps oversleeping from adding up; a slow frame is not made up for.
  const auto period = duration_cast<steady_clock::duration>(duration<float>(TargetFrameSeconds()));
  _due = std::max(_due + period, steady_clock::now());
  std::this_thread::sleep_until(_due);

  const auto now = steady_clock::now();
  return duration<float>(now - std::exchange(_lastFrame, now)).count();
}

}  // namespace velmarsk
