/*
 * Passes on a tab's kind only while its toggle is on; kinds outside Tabs pass unchecked.
 */
#include "Game/UI/Mail/MailMainPopBase.h"

#include "Engine/UI/Toggle.h"

namespace velmarsk {

void MailMainPopBase::OnToggleClick(int kind) {
  const bool isOn = kind < 1 || kind > std::ssize(Tabs) || Tabs[kind - 1]->IsOn();
  if (isOn) {
    OnToggle(kind);
  }
}

}  // namespace velmarsk
