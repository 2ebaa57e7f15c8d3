#pragma once

#include <vector>

#include "Core/View/ComponentBase.h"
#include "Game/UI/Task/TaskState.h"

namespace velmarsk {

class ItemPropBase;
class RedDot;
class TextPlus;

/// One day of the sign-in board: its title, its reward cells, and the looks of a day to come, a day to claim, a day
/// claimed, and a day whose reward can be had once more for an ad. ItemSignDay decides which shows.
class ItemSignDayBase : public ComponentBase {
 public:
  void OnUpdateView(int day, int rewardId) { OnUpdateViewAction(day, rewardId); }
  void OnUpdateState(GameDefine::TaskState state) { OnUpdateStateAction(state); }

  void SetEffect(bool on) { Glow->SetActive(on); }
  void SetNormalBG(bool on) { _normalBG->SetActive(on); }
  void SetClaimedBg(bool on) { _claimedBG->SetActive(on); }
  void SetAdBg(bool on) { BgClaimAD->SetActive(on); }
  /// Taps on the day and on its cells do nothing afterwards.
  void RemoveClickEvent();
  /// A tap on the day or on any of its cells calls `action` with `value`, in place of what it did before.
  void SetButtonClickEvent(const ActionOf<int>& action, int value);
  void OnClaimClick() const;

  Ref<TextPlus> _textTitle;
  Ref<GameObject> _contentReward;
  /// Copied into _contentReward for each item of the reward; it stays hidden.
  Ref<ItemPropBase> RewardCell;
  Ref<GameObject> Glow;
  Ref<GameObject> _normalBG;
  Ref<GameObject> _claimedBG;
  Ref<GameObject> BgClaimAD;
  Ref<GameObject> _claimButton;
  Ref<velmarsk::RedDot> RedDot;

  bool CanReceive = false;
  GameDefine::TaskState State = GameDefine::TaskState::UNFINISH;
  std::vector<Ref<ItemPropBase>> Items;
  ActionOf<int, int> OnUpdateViewAction;
  ActionOf<GameDefine::TaskState> OnUpdateStateAction;

 private:
  ActionOf<int> _click;
  int _clickValue = 0;

  TEMPLATE_FIELDS(ItemSignDayBase, ComponentBase, _textTitle, _contentReward, RewardCell, Glow, _normalBG, _claimedBG,
                  BgClaimAD, _claimButton, RedDot, OnClaimClick)
};

}  // namespace velmarsk
