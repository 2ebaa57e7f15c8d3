#pragma once

#include "Game/UI/Task/ItemSignDayBase.h"

namespace velmarsk {

/// A day of the sign-in board: claims it once reached, and once more after an ad while the server offers that.
class ItemSignDay : public LogicOf<ItemSignDayBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void UpdateView(int day, int rewardId);
  void ChangeState(GameDefine::TaskState state);
  void ReceiveRequest(int day);
  /// Ticks the cells of a day that is claimed for good.
  void GetReward();
  void ChangeStateEvent(int day);
  void AdCallback();

 private:
  void AskForAd(int day);
  void SetCellsClickable(bool clickable);
  void MarkRedDot(bool on) const;
  void OnClaimed();
  void OnClaimFailed();

  /// 1 to 7.
  int _day = 0;
  Action _adCallback;
};

}  // namespace velmarsk
