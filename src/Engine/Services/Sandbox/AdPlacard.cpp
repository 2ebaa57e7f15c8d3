/*
 * Counts unscaled time, because the screen stops game time, and swaps cancel for continue at the
 * end.
 */
#include "Engine/Services/Sandbox/AdPlacard.h"

#include <cmath>

#include "Engine/Base/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace velmarsk {

void AdPlacard::Update() {
  _watched += Time::UnscaledDelta();
  // A length of 0 is over at once, so the division below never meets a zero.
  const bool isOver = _watched >= _seconds;
  _fill->fillAmount = isOver ? 1 : _watched / _seconds;
  _secondsLeft->SetText(isOver ? "" : fmt::format("{}", std::ceil(_seconds - _watched)));
  _cancel->SetActive(!isOver);
  _continue->SetActive(isOver);
}

}  // namespace velmarsk
