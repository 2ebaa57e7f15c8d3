#pragma once

#include "Game/UI/MainUI/MainUIBattleBase.h"

namespace velmarsk {

struct UserChallenge;

/// Lets the player pick a chapter and its difficulty, claim its boxes and start its battle.
class MainUIBattle : public LogicOf<MainUIBattleBase> {
 public:
  enum class State { BattleLevelMain = 0, DailyChallenge = 1 };

  void OnBase() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void BindEntries();
  void ChangeState(State state);
  void InitFirstPay() const;
  void InitMenuRedPoint() const;
  void SetNewbieRewardsButton() const;
  void SetActivitySignButton() const;

  void RefreshChapter() const;
  void BattleMainLevelSelected() const;
  void RefreshArrow() const;
  void RefreshDiffToggleUI() const;
  void RefreshRewardBoxState() const;

  void OnDiffToggleClick() const;
  void OnChapterRewardBoxClick(int index) const;
  void OnButtonPlayClick() const;

  bool IsHard() const;
  /// Of the selected chapter at the chosen difficulty.
  std::shared_ptr<UserChallenge> Record() const;
  int BoxRewardId(int index) const;

  State _currentState = State::BattleLevelMain;
};

}  // namespace velmarsk
