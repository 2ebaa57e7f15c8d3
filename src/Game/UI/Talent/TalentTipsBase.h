#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class NodePriceBase;
class TextPlus;

/// The panel that tells what a talent gives and costs, with the button that unlocks it when it is the next one.
class TalentTipsBase : public ComponentBase {
 public:
  void Init(int talentId, bool showUnlock) {
    _unlockBtn->SetActive(showUnlock);
    _init(talentId);
  }
  void OnUnlockClick() { _onUnclockClick(); }
  void OnHideClick() { SetActive(false); }
  /// Keeps the tail level with the node after the panel has been moved to fit the screen, as far as the body reaches.
  void AimTail(float worldY) const;

  /// The body. A touch that begins anywhere else closes the panel.
  Ref<GameObject> _target;
  Ref<TextPlus> _textTalentTitle;
  Ref<TextPlus> _textTalentDesc;
  Ref<TextPlus> _textTalentTips;
  Ref<GameObject> _unlockBtn;
  Ref<NodePriceBase> _nodePrice;
  /// Points from the body at the node.
  Ref<GameObject> Tail;

 private:
  friend class TalentTips;

  ActionOf<int> _init;
  Action _onUnclockClick;

  TEMPLATE_FIELDS(TalentTipsBase, ComponentBase, _target, _textTalentTitle, _textTalentDesc, _textTalentTips,
                  _unlockBtn, _nodePrice, Tail, OnUnlockClick, OnHideClick)
};

}  // namespace velmarsk
