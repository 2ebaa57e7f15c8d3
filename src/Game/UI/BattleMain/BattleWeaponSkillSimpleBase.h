#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Image;
class Text;

/// One weapon slot of the battle screen: the weapon's icon in its quality frame, the count of its item skills and its
/// cooldown. BattleWeaponSkillSimple fills it.
class BattleWeaponSkillSimpleBase : public ComponentBase {
 public:
  Ref<Image> BgFrame;
  Ref<Image> Icon;
  Ref<Text> Num;
  /// Sliced, so that it shortens and keeps its rounded ends.
  Ref<Image> CdBar;

  TEMPLATE_FIELDS(BattleWeaponSkillSimpleBase, ComponentBase, BgFrame, Icon, Num, CdBar)
};

}  // namespace velmarsk
