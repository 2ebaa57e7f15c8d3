/*
 * Works out the time left from the game clock at each query, so enabling only stamps the start and
 * nothing is counted down.
 */
#include "Engine/Physics/TimedDestroyer.h"

#include "Engine/Base/Time.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

float TimedDestroyer::Remaining() const {
  if (!IsRunning()) {
    return INFINITY;
  }
  return std::max(0.0f, Delay() - static_cast<float>(Time::Now() - _since));
}

void TimedDestroyer::WhenEnabled() {
  _since = Time::Now();
}

void TimedDestroyer::Update() {
  if (Remaining() <= 0) {
    Object().Destroy();
  }
}

}  // namespace velmarsk
