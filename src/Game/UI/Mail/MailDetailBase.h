#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class TextPlus;

/// The panel of one opened mail, over the list: its text, its time left, its reward and the button that claims it.
class MailDetailBase : public ComponentBase {
 public:
  void OnClaimClick() { OnClaim(); }
  void OnConfirmClick() { OnConfirm(); }
  void OnCloseClick() { Object().SetActive(false); }

  Ref<TextPlus> TextTitle;
  Ref<TextPlus> TextContent;
  Ref<TextPlus> TextSender;
  Ref<TextPlus> TextTime;
  Ref<GameObject> ItemLayout;
  Ref<GameObject> BtnClaim;
  Ref<GameObject> BtnConfirm;
  Action OnClaim;
  Action OnConfirm;

  TEMPLATE_FIELDS(MailDetailBase, ComponentBase, TextTitle, TextContent, TextSender, TextTime, ItemLayout, BtnClaim,
                  BtnConfirm, OnClaimClick, OnConfirmClick, OnCloseClick)
};

}  // namespace velmarsk
