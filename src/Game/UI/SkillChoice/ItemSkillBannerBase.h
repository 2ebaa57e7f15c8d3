#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Image;
class Text;

/// One row of the damage shares: a skill's icon and name, its damage, and its share as a bar and a percentage.
class ItemSkillBannerBase : public ComponentBase {
 public:
  Ref<Image> _skillIcon;
  /// A sliced bar, filled by the share.
  Ref<Image> _filledImage;
  Ref<Text> _ratioText;
  Ref<Text> _skillNameText;
  Ref<Text> _skillDamageText;
  float _ratio = 0;
  /// Skill id, damage, share from 0 to 1; the logic sets it.
  ActionOf<int, int, float> Init;

  TEMPLATE_FIELDS(ItemSkillBannerBase, ComponentBase, _skillIcon, _filledImage, _ratioText, _skillNameText,
                  _skillDamageText)
};

/// What one damage row shows.
struct SkillBannerData {
  SkillBannerData() = default;
  SkillBannerData(int skillId, int damage) : SkillId(skillId), Damage(damage) {}

  int SkillId = 0;
  int Damage = 0;
};

}  // namespace velmarsk
