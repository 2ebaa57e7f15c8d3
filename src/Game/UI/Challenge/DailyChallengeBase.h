#pragma once

#include <vector>

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class ButtonRewardBase;
class CommonChestBubbleBase;
class TextPlus;

/// The daily challenge panel: three difficulties, a box for each, the time to the day's end, the affixes and Start.
class DailyChallengeBase : public ComponentBase {
 public:
  void OnShowAffixesClick() { OnShowAffixes(); }
  void OnShowChallengeShopClick() { OnShowChallengeShop(); }
  void OnRewardBoxClick(int index) { OnRewardBox(index); }
  void OnLevelChange(int index) { OnLevelToggle(index); }
  void OnStartChallengeClick() { OnStartChallenge(); }

  /// The selection mark of each difficulty, the easiest first.
  std::vector<Ref<GameObject>> LevelIcons;
  /// The box of each difficulty, in the same order.
  std::vector<Ref<ButtonRewardBase>> RewardButtons;
  Ref<CommonChestBubbleBase> ChestRewardShow;
  Ref<TextPlus> RefreshTimeText;

  Action OnShowAffixes;
  Action OnShowChallengeShop;
  ActionOf<int> OnRewardBox;
  ActionOf<int> OnLevelToggle;
  Action OnStartChallenge;

  TEMPLATE_FIELDS(DailyChallengeBase, ComponentBase, LevelIcons, RewardButtons, ChestRewardShow, RefreshTimeText,
                  OnShowAffixesClick, OnShowChallengeShopClick, OnRewardBoxClick, OnLevelChange, OnStartChallengeClick)
};

}  // namespace velmarsk
