#pragma once

#include "Game/UI/Task/ChestBase.h"

namespace velmarsk {

namespace TaskMain {

/// What CHEST_SHOW_REWARD carries: the reward to preview, and where the chest stands.
struct ChestShow {
  int RewardId = 0;
  Vec3 WorldPos{0};
};

}  // namespace TaskMain

/// A chest of the task window's bar: previews its reward, claims it, and offers its second reward for an ad.
class Chest : public LogicOf<ChestBase> {
 public:
  void OnBase() override;

  void Init(const ChestData& data);

 private:
  void ShowReward() const;
  void AskForAd();
  void WatchAd() const;
  int AdType() const;

  /// The chest's TbReward id.
  int _rewardId = 0;
  Action _confirmCallback;
};

}  // namespace velmarsk
