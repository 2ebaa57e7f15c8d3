#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Common/BaseUI.h"

namespace velmarsk {

class Text;

/// The view of the battle statistics: one row for each weapon group of the role, with the damage it has dealt and its
/// share, and the way to abandon the battle.
class BattleCountPopBase : public BaseUI {
 public:
  void OnBackToHome() { OnBackToHomeAction(); }

  Ref<GameObject> Content;
  /// One row; its view is an ItemSkillBannerBase.
  AssetPtr<Template> SkillBannerPrefab;
  Ref<Text> TipText;

  Action Init;
  Action OnBackToHomeAction;

  TEMPLATE_FIELDS(BattleCountPopBase, BaseUI, Content, SkillBannerPrefab, TipText, OnBackToHome)
};

}  // namespace velmarsk
