#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Common/BaseUI.h"

namespace velmarsk {

class Text;
class TextPlus;

/// The view of the window that greets a new level of the player and shows what the level brings.
class PlayerLevelUpPopBase : public BaseUI {
 public:
  void Init(int level) { OnInit(level); }

  Ref<Text> LevelText;
  Ref<TextPlus> DescText;
  /// One reward cell; a copy of it goes into `Content` for each entry.
  AssetPtr<Template> RewardPrefab;
  Ref<GameObject> Content;

  ActionOf<int> OnInit;
  /// Runs as the window closes, after the rewards have set off for their counters.
  Action CloseCallBack;

  TEMPLATE_FIELDS(PlayerLevelUpPopBase, BaseUI, LevelText, DescText, RewardPrefab, Content)
};

}  // namespace velmarsk
