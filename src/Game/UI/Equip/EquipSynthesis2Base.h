#pragma once

#include <vector>

#include "Game/Common/BaseUI.h"
#include "Game/UI/Equip/EquipData.h"

namespace velmarsk {

class Animator;
class ItemEquipBase;
class Text;
class TextPlus;

/// The merge result window: what goes in and what comes out, with the merge animation. It sends the merges as it opens.
class EquipSynthesis2Base : public BaseUI {
 public:
  /// A single merge has one main piece; a one-touch merge one per triple, with two material pieces each in `materials`.
  /// `onClose` runs when the window closes.
  static void ShowView(bool isOneTouch, const std::vector<EquipPtr>& mains, const std::vector<EquipPtr>& materials,
                       const std::vector<int>& materialItems, Action onClose = nullptr);

  Ref<GameObject> _attribute;
  Ref<Text> _textLevelNow;
  Ref<Text> _textLevelNext;
  Ref<TextPlus> _textAtt;
  Ref<Text> _textAttNow;
  Ref<Text> _textAttNext;
  Ref<GameObject> _skillParent;
  Ref<TextPlus> _textQualitySkill;
  Ref<GameObject> _compound;
  Ref<ItemEquipBase> _itemEquipNew;
  Ref<ItemEquipBase> _itemEquipOld;
  Ref<GameObject> _itemEquipIn;
  Ref<GameObject> _itemEquipIn2;
  Ref<ItemEquipBase> _itemEquipData1;
  Ref<ItemEquipBase> _itemEquipData2_1;
  Ref<ItemEquipBase> _itemEquipData2_2;
  Ref<GameObject> _bigCompound;
  /// The pieces going in; at least six.
  std::vector<Ref<ItemEquipBase>> _itemEquips;
  Ref<GameObject> _bigCompoundSuccess;
  Ref<GameObject> _bigCompoundContent;
  Ref<GameObject> _buttonSkillDesc;
  Ref<Animator> _mergeAnimator;

  TEMPLATE_FIELDS(EquipSynthesis2Base, BaseUI, _attribute, _textLevelNow, _textLevelNext, _textAtt, _textAttNow,
                  _textAttNext, _skillParent, _textQualitySkill, _compound, _itemEquipNew, _itemEquipOld, _itemEquipIn,
                  _itemEquipIn2, _itemEquipData1, _itemEquipData2_1, _itemEquipData2_2, _bigCompound, _itemEquips,
                  _bigCompoundSuccess, _bigCompoundContent, _buttonSkillDesc, _mergeAnimator)
};

/// On the merge animation: its frame event swaps the main piece for the result.
class MergeSuccessAnim : public ComponentBase {
 public:
  void AnimFrameAction();

  Ref<GameObject> _itemEquipNew;
  Ref<GameObject> _itemEquipOld;

  TEMPLATE_FIELDS(MergeSuccessAnim, ComponentBase, _itemEquipNew, _itemEquipOld, AnimFrameAction)
};

}  // namespace velmarsk
