/*
 * Blends a tenth of each unscaled frame time into a running value and writes rate and milliseconds
 * to a label.
 */
#include "Core/Debug/FPSTool.h"

#include "Engine/Base/Time.h"
#include "Engine/UI/Text.h"

namespace velmarsk {

void FPSTool::Update() {
  constexpr float kSmoothing = 0.1f;
  _deltaTime = Lerp(_deltaTime, Time::UnscaledDelta(), kSmoothing);
  _fpsText->SetText(fmt::format("{:.0f} FPS | {:.0f} ms", 1 / _deltaTime, _deltaTime * 1000));
}

}  // namespace velmarsk
