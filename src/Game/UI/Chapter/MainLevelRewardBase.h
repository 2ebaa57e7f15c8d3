#pragma once

#include "Game/Common/BaseUI.h"

namespace velmarsk {

class ItemMainLevelChestBase;
class TextPlus;

/// The chapter reward track: a row of chapter chests with the next one to claim in the middle, and below it that
/// chapter's reward with its claim button, or the tip that says what opens it.
class MainLevelRewardBase : public BaseUI {
 public:
  void OnClaimClick() { _onClaimClick(); }

  /// The row, which its layout spaces so that its second chest stands in the middle.
  Ref<GameObject> _content;
  Ref<ItemMainLevelChestBase> _cell;
  Ref<GameObject> _rewardContent;
  Ref<GameObject> _btnClaim;
  Ref<TextPlus> _textLockTips;
  Action _onClaimClick;

  TEMPLATE_FIELDS(MainLevelRewardBase, BaseUI, _content, _cell, _rewardContent, _btnClaim, _textLockTips, OnClaimClick)
};

}  // namespace velmarsk
