#pragma once

#include <vector>

#include "Game/UI/BattleResult/BattleClearedBase.h"

namespace velmarsk {

/// The result window's buttons: home with the payout, home with it doubled by an ad, and the statistics. The reward
/// icons fly to their counters as it closes.
class BattleCleared : public LogicOf<BattleClearedBase> {
 public:
  void OnBase() override;

  /// Home with the single payout.
  void Confirm();
  void ShowData();
  /// The piggy bank has nothing to show here.
  void ShowFund() {}
  void OnButtonDoubleAdClick();
  /// Home with the gold and the experience paid twice over; the ad is watched.
  void RequestDoubleReward();
  void DoFly();

  /// Leaves the battle: closes every battle window, then goes home.
  static void GoHome();

 private:
  void OnRewardPosCallBack(const std::vector<Vec3>& positions) { _itemPosList = positions; }
  void OnRewardDataCallBack(const std::vector<ItemPropData>& data) { _itemDataList = data; }

  std::vector<Vec3> _itemPosList;
  std::vector<ItemPropData> _itemDataList;
};

}  // namespace velmarsk
