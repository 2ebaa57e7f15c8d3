#pragma once

#include <vector>

#include "Game/UI/Store/StoreAdsRewardBase.h"

namespace velmarsk {

/// The car offer, pack 110001: a row of rewards taken one an ad, or all that remain by buying the pack. How many have
/// been taken is car 5's count of watched ads, so it survives restarts; the last one unlocks the car and hides the
/// cell. The exchange manager grants what the pack's purchase gives.
class StoreAdsReward : public LogicOf<StoreAdsRewardBase> {
 public:
  static constexpr int ExchangeId = 110001;

  void OnBase() override;
  void OnEnabled() override;
  void OnStart() override;

  bool IsHide() const;
  void RefreshRewardContent();
  void RefreshAdNum() const;
  void RefreshPrice() const;
  void OnAdButton();
  void OnBuyButton();

  /// Rewards taken so far; 0 without car 5.
  static int AlreadyAdCount();
  static void SetAlreadyAdCount(int count);

 private:
  void AfterAd();
  void Hide() const;

  std::vector<int> _rewardList;
};

}  // namespace velmarsk
