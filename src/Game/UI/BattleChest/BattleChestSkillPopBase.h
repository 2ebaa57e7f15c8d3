#pragma once

#include <vector>

#include "Game/Common/BaseUI.h"

namespace velmarsk {

class Animator;
class Button;
class Image;
class RewardItem;

/// One reward place of the chest: the picture that pops up there once it is revealed.
class SkillChestSlot : public Component {
 public:
  /// The reveal; its default state plays whenever the slot is shown.
  Ref<velmarsk::Animator> Animator;
  Ref<Image> Icon;

  TEMPLATE_FIELDS(SkillChestSlot, Component, Animator, Icon)
};

/// What shines at a reward place before it is revealed: a beam from the chest, and a glow with sparks where the reward
/// will be.
class SkillChestItem : public Component {
 public:
  void SetEnable(bool enable) const;
  void SetRewardDisplay(bool show) const;

  Ref<GameObject> LightBar;
  Ref<GameObject> RewardDisplay1;
  Ref<GameObject> RewardDisplay2;

  TEMPLATE_FIELDS(SkillChestItem, Component, LightBar, RewardDisplay1, RewardDisplay2)
};

/// The battle chest that a skill-chest pickup opens. BattleChestSkillPop decides what it holds and when it shows.
class BattleChestSkillPopBase : public BaseUI {
 public:
  void OnOpenClick() { _onOpenClick(); }
  void OnSkipClick() { _onSkipClick(); }
  void OnBackTap() { OnBackTapCallback(); }

  /// In the order in which they are revealed, and filled: put the middle ones first.
  std::vector<Ref<SkillChestSlot>> RewardSlots;
  /// One for each slot.
  std::vector<Ref<SkillChestItem>> Items;
  /// The lid comes off at speed 1. Its flag "SkipOpen" jumps to the opened chest.
  Ref<Animator> OpenAnimator;
  /// The list of rewards, at the end.
  Ref<GameObject> BattleChestPop;
  Ref<GameObject> Content;
  Ref<RewardItem> BattleChestPopItem;
  Ref<GameObject> BtnOpen;
  Ref<GameObject> BtnSkip;
  Ref<Button> BtnChestPopClose;
  /// Tells the player how to close the window, once that works.
  Ref<GameObject> TextDescObj;
  /// Seconds between two rows of the list.
  float ItemShowInterval = 1.0f;

  Action _onOpenClick;
  Action _onSkipClick;
  Action OnBackTapCallback;

  TEMPLATE_FIELDS(BattleChestSkillPopBase, BaseUI, RewardSlots, Items, OpenAnimator, BattleChestPop, Content,
                  BattleChestPopItem, BtnOpen, BtnSkip, BtnChestPopClose, TextDescObj, ItemShowInterval, OnOpenClick,
                  OnSkipClick, OnBackTap)
};

}  // namespace velmarsk
