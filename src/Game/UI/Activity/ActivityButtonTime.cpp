/*
 * Refreshes a lobby button's countdown, taking an empty countdown text as the sign that time is
 * up; nothing here reactivates a hidden button.
 */
#include "Game/UI/Activity/ActivityButtonTime.h"

#include <string>

#include "Core/View/ComponentBase.h"
#include "Engine/UI/Text.h"
#include "Game/Tools/GameToolTexts.h"

namespace velmarsk {

void ShowTimeLeftOrHide(ComponentBase& button, Text& text, int64_t endTime) {
  if (endTime <= 0) {
    return;
  }
  const std::string left = GameTool::TimeShowCountDownTo(endTime);
  if (left.empty()) {
    button.SetActive(false);
    return;
  }
  text.SetText(left);
}

}  // namespace velmarsk
