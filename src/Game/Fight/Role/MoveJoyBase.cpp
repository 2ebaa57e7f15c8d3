/*
 * Switches the pad's base node on or off, if it is set.
 */
#include "Game/Fight/Role/MoveJoyBase.h"

namespace velmarsk {

void MoveJoyBase::SetVisible(bool visible) {
  if (baseNode) {
    baseNode->SetActive(visible);
  }
}

}  // namespace velmarsk
