/*
 * Handles the tap on the guide's overlay: it checks the drawn rectangle, works the target and then
 * calls for the next step.
 */
#include "Game/UI/Guide/GuideMainBase.h"

#include "Engine/Render/DrawState.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Toggle.h"

namespace velmarsk {

void GuideMainBase::OnPointerClick(const PointerEvent& event) {
  if (!ClickRect->IsActiveInHierarchy() || !IsInsideClickRect(event.position)) {
    return;
  }
  // The targets are emptied before the click, so whatever the click sets off finds none left over.
  const Ref<Button> button = std::exchange(TargetButton, nullptr);
  const Ref<Toggle> toggle = std::exchange(TargetToggle, nullptr);
  if (button) {
    button->Click();
  } else if (toggle) {
    toggle->SetOn(true);
  }
  OnClickNextGuid();
}

bool GuideMainBase::IsInsideClickRect(Vec2 screenPoint) const {
  const Rect onScreen = DrawState::Of(*ClickRect).worldToScreen.Bounds(ClickRect->GetRect().WorldBounds());
  return onScreen.Contains(screenPoint);
}

}  // namespace velmarsk
