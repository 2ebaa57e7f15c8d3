#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Animator;
class Image;
class TextPlus;

/// One row of the talent tree: the main talent on the left, an extra one on the right where the row has one, the
/// lines that join them to the rows above and below, and a level marker on the first row of each level.
class ItemTalentBase : public ComponentBase {
 public:
  // The node kinds that a tap passes on.
  static constexpr int kLeft = 1;
  static constexpr int kRight = 2;

  /// Shows the row of this main talent.
  void Init(int id) {
    Id = id;
    _init(id);
  }
  /// The template binds the left node with kLeft and the right one with kRight.
  void OnShowTalentTipClick(int kind) { _onClick(kind); }

  Ref<GameObject> _nodeLevel;
  /// Marks the level that the player has reached.
  Ref<GameObject> _levelLine;
  Ref<Image> _levelBgIcon;
  Ref<TextPlus> _textLevel;

  Ref<GameObject> _leftBgFrame;
  Ref<GameObject> _leftBgFrameGray;
  Ref<Image> _leftIcon;
  /// Its parent is the left node, at which the tips open.
  Ref<GameObject> _leftRedNodeUp;

  Ref<GameObject> _nodeTalentRight;
  Ref<GameObject> _rightBgFrame;
  Ref<GameObject> _rightBgFrameGray;
  Ref<Image> _rightIcon;
  Ref<GameObject> _rightRedNodeUp;

  // They rest at their first frame until the node is unlocked before the player's eyes.
  Ref<Animator> _leftAnim;
  Ref<Animator> _rightAnim;

  // The halves of the lines above and below the nodes. "Lock" is the track, "Unlock" the light over it.
  Ref<GameObject> UnlockBgUp;
  Ref<GameObject> UnlockBgDown;
  Ref<GameObject> ProgressLeftLockTop;
  Ref<GameObject> ProgressLeftLockBottom;
  Ref<GameObject> ProgressLeftUnlockTop;
  Ref<GameObject> ProgressLeftUnlockBottom;
  Ref<GameObject> ProgressRightLockTop;
  Ref<GameObject> ProgressRightLockBottom;
  Ref<GameObject> ProgressRightUnlockTop;
  Ref<GameObject> ProgressRightUnlockBottom;

  /// The id of the row's main talent.
  int Id = 0;

 private:
  friend class ItemTalent;

  ActionOf<int> _init;
  ActionOf<int> _onClick;

  TEMPLATE_FIELDS(ItemTalentBase, ComponentBase, _nodeLevel, _levelLine, _levelBgIcon, _textLevel, _leftBgFrame,
                  _leftBgFrameGray, _leftIcon, _leftRedNodeUp, _nodeTalentRight, _rightBgFrame, _rightBgFrameGray,
                  _rightIcon, _rightRedNodeUp, _leftAnim, _rightAnim, UnlockBgUp, UnlockBgDown, ProgressLeftLockTop,
                  ProgressLeftLockBottom, ProgressLeftUnlockTop, ProgressLeftUnlockBottom, ProgressRightLockTop,
                  ProgressRightLockBottom, ProgressRightUnlockTop, ProgressRightUnlockBottom, OnShowTalentTipClick)
};

}  // namespace velmarsk
