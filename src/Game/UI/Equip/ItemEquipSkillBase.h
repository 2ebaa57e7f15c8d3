#pragma once

#include "Core/View/ComponentBase.h"
#include "Game/UI/Equip/EquipData.h"

namespace velmarsk {

class Image;
class TextPlus;

/// One skill row of the detail window: the mark of the quality that brings the skill, and what it does.
class ItemEquipSkillBase : public ComponentBase {
 public:
  void Init(const EquipSkill& skill) { _init(skill); }

  Ref<Image> _skillQualityImage;
  Ref<TextPlus> _textDesc;
  ActionOf<const EquipSkill&> _init;

  TEMPLATE_FIELDS(ItemEquipSkillBase, ComponentBase, _skillQualityImage, _textDesc)
};

}  // namespace velmarsk
