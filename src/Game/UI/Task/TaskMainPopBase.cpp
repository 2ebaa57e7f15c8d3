/*
 * Switches the task window's page nodes and tab toggles on or off, and passes tab clicks on to the
 * action set from outside. Toggles are indexed from 0 but pages count from 1, so the methods
 * convert between the two.
 */
#include "Game/UI/Task/TaskMainPopBase.h"

#include "Engine/UI/Toggle.h"
#include "Game/UI/Task/TaskListDailyBase.h"

namespace velmarsk {

void TaskMainPopBase::SetActive(int node, bool on, int listType) {
  switch (node) {
    case kNodeChest:
      NodeChest->SetActive(on);
      break;
    case kNodeSign:
      NodeSign->SetActive(on);
      break;
    case kNodeListHalf:
      NodeListHalf->SetActive(on);
      if (on) {
        TaskList->Init(listType);
      }
      break;
    case kNodeList:
      NodeList->SetActive(on);
      break;
    default:
      break;
  }
}

void TaskMainPopBase::SetToggleState(int index, bool on) {
  if (index >= 0 && index < std::ssize(Toggles)) {
    Toggles[index]->SetOn(on);
  }
}

int TaskMainPopBase::GetToggleState() const {
  for (int i = 0; i < std::ssize(Toggles); ++i) {
    if (Toggles[i]->IsOn()) {
      return i + 1;
    }
  }
  return 0;
}

void TaskMainPopBase::OnToggleClick(int page) {
  // A page without a toggle, such as 0, counts as on and still reaches the action. The range tests
  // come first to keep the index valid.
  const bool isOn = page < 1 || page > std::ssize(Toggles) || Toggles[page - 1]->IsOn();
  if (isOn && OnToggleClickAction) {
    OnToggleClickAction(page);
  }
}

}  // namespace velmarsk
