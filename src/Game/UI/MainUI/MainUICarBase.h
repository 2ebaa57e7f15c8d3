/*
 * Holds the scene references of the car tab and turns each click into a call of the matching
 * Action. It decides nothing itself: MainUICar sets the Actions in its OnBase and shows, hides and
 * fills the parts.
 */
#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class ButtonRewardBase;
class CommonBarBase;
class CommonChestBubbleBase;
class ItemCarSkillBase;
class TextPlus;

/// The car tab of the main screen.
class MainUICarBase : public ComponentBase {
 public:
  void OnArrowLeft() { OnArrowLeftAction(); }
  void OnArrowRight() { OnArrowRightAction(); }
  void OnRepair() { OnRepairAction(); }
  void OnPlay() { OnPlayAction(); }
  void OnBack() { OnBackAction(); }
  void OnDistanceReward() { OnDistanceRewardAction(); }
  void OnAdButtonClick() { OnAdButtonAction(); }
  void OnCar4GetItButtonClick() { OnCar4GetItButtonAction(); }

  Ref<GameObject> ArrowLeftButton;
  Ref<GameObject> ArrowRightButton;
  // Parent of the car's picture. Its children are all destroyed when another car is placed, so
  // keep nothing else under it.
  Ref<GameObject> CarContent;
  /// What shows outside the repair view, and inside it.
  Ref<GameObject> GroupButton;
  Ref<GameObject> GroupLevelUp;
  /// The first is copied for the others.
  std::vector<Ref<ItemCarSkillBase>> ItemCarSkillList;
  Ref<TextPlus> TextCarName;
  Ref<ButtonRewardBase> DistanceRewardBox;
  Ref<CommonBarBase> BarDistance;
  Ref<CommonChestBubbleBase> ChestRewardShow;
  // Shown with ButtonPlay once the car is unlocked. A locked car shows either ButtonAd or
  // Car4GetItButton, never both.
  Ref<GameObject> ButtonRepair;
  Ref<GameObject> ButtonPlay;
  Ref<GameObject> ButtonAd;
  Ref<TextPlus> AdCountText;
  Ref<GameObject> Car4GetItButton;

  // MainUICar adds its handlers to these with +=, so binding twice would run a handler twice per
  // click.
  Action OnArrowLeftAction;
  Action OnArrowRightAction;
  Action OnRepairAction;
  Action OnPlayAction;
  Action OnBackAction;
  Action OnDistanceRewardAction;
  Action OnAdButtonAction;
  Action OnCar4GetItButtonAction;

  TEMPLATE_FIELDS(MainUICarBase, ComponentBase, ArrowLeftButton, ArrowRightButton, CarContent, GroupButton,
                  GroupLevelUp, ItemCarSkillList, TextCarName, DistanceRewardBox, BarDistance, ChestRewardShow,
                  ButtonRepair, ButtonPlay, ButtonAd, AdCountText, Car4GetItButton, OnArrowLeft, OnArrowRight, OnRepair,
                  OnPlay, OnBack, OnDistanceReward, OnAdButtonClick, OnCar4GetItButtonClick)
};

}  // namespace velmarsk
