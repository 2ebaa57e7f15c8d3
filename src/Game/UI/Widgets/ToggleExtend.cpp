/*
 * Matches the check mark, icon and size to the toggle's state, using the check mark's own active
 * flag to tell whether there is anything to do.
 */
#include "Game/UI/Widgets/ToggleExtend.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/LayoutGroup.h"

namespace velmarsk {

void ToggleExtend::IsOnState() const {
  if (checkMarkobj->IsActiveSelf() == IsOn()) {
    return;
  }
  checkMarkobj->SetActive(IsOn());
  if (const Vec2 size = IsOn() ? onSize : offSize; size.x > 0 && size.y > 0) {
    Object().GetRect().SetSizeDelta(size);
    // The new size shifts the neighbours in a group with a layout.
    if (const Ref<ToggleGroup> group = Group(); IsOn() && group && group->Object().GetComponent<LayoutGroup>()) {
      LayoutDriver::Rebuild(group->Object());
    }
  }
  if (iconOBJ) {
    iconOBJ->SetActive(!IsOn());
  }
}

}  // namespace velmarsk
