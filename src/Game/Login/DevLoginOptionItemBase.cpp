/*
 * Passes the label and the interactable state straight to the widgets, which must be set before
 * either call.
 */
#include "Game/Login/DevLoginOptionItemBase.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace velmarsk {

void DevLoginOptionItemBase::SetText(std::string text) const {
  Text->SetText(std::move(text));
}

void DevLoginOptionItemBase::SetBtnInteractable(bool interactable) const {
  Btn->interactable = interactable;
}

}  // namespace velmarsk
