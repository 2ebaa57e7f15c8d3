#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class TextPlus;

/// One row of the mailbox: the title, how long ago it came and how long it stays, and its reward. MailCell decides
/// what they show.
class MailCellBase : public ComponentBase {
 public:
  void OnOpenClick() { OnOpen(); }

  Ref<TextPlus> TextTitle;
  Ref<TextPlus> TextReceivedTime;
  Ref<TextPlus> TextExpiredTime;
  /// While the mail is unread.
  Ref<GameObject> RedPoint;
  /// Over the row once the mail is read.
  Ref<GameObject> BgGray;
  Ref<GameObject> ItemLayout;
  Action OnOpen;

  TEMPLATE_FIELDS(MailCellBase, ComponentBase, TextTitle, TextReceivedTime, TextExpiredTime, RedPoint, BgGray,
                  ItemLayout, OnOpenClick)
};

}  // namespace velmarsk
