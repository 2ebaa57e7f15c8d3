#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Image;
class Text;

/// A small cell of one battle skill with its level and a tip button.
class ItemSkillBase : public ComponentBase {
 public:
  void Init(int skillId);
  void UpdateLevel(int level);
  void OnTipClick() { OnTipBtnClick(); }

  Ref<Image> _icon;
  Ref<Text> _nameText;
  Ref<Text> _levelText;
  Ref<GameObject> _tipBtn;
  Action OnTipBtnClick;
  int SkillID = 0;
  int Level = 0;

  TEMPLATE_FIELDS(ItemSkillBase, ComponentBase, _icon, _nameText, _levelText, _tipBtn, OnTipClick)
};

/// Binds the tip button of a skill cell, which shows nothing yet.
class ItemSkill : public LogicOf<ItemSkillBase> {
 public:
  void OnBase() override { _view->OnTipBtnClick = {this, &ItemSkill::ShowTip}; }

 private:
  void ShowTip() {}
};

}  // namespace velmarsk
