#pragma once

#include <vector>

#include "Game/Common/BaseUI.h"

namespace velmarsk {

class MailDetailBase;
class Toggle;

/// The mailbox: a tab for each kind of mail, the list of the kind shown, and the opened mail over it.
class MailMainPopBase : public BaseUI {
 public:
  void OnDeleteAllClick() { OnDeleteAll(); }
  void OnClaimAllClick() { OnClaimAll(); }
  /// Bound to each tab with its kind. A tab reports going off too, which shows nothing.
  void OnToggleClick(int kind);

  /// The row that the list copies; it stays hidden.
  Ref<GameObject> MailItem;
  Ref<GameObject> MailParent;
  Ref<MailDetailBase> MailItemPop;
  Ref<GameObject> CommonRedPoint;
  Ref<GameObject> SystemRedPoint;
  /// Shown when the kind has no mail.
  Ref<GameObject> TextNoItem;
  /// By kind, from 1.
  std::vector<Ref<Toggle>> Tabs;

  Action OnDeleteAll;
  Action OnClaimAll;
  ActionOf<int> OnToggle;

  TEMPLATE_FIELDS(MailMainPopBase, BaseUI, MailItem, MailParent, MailItemPop, CommonRedPoint, SystemRedPoint,
                  TextNoItem, Tabs, OnDeleteAllClick, OnClaimAllClick, OnToggleClick)
};

}  // namespace velmarsk
