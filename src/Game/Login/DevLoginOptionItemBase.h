#pragma once

#include <string>

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Button;
class Text;

/// One host's button on the developer's login panel.
class DevLoginOptionItemBase : public ComponentBase {
 public:
  void SetText(std::string text) const;
  /// The chosen host's button is not.
  void SetBtnInteractable(bool interactable) const;

  void OnClickBtn() { OnClick(); }

  Ref<velmarsk::Text> Text;
  Ref<Button> Btn;
  Action OnClick;

  TEMPLATE_FIELDS(DevLoginOptionItemBase, ComponentBase, Text, Btn, OnClickBtn)
};

}  // namespace velmarsk
