#pragma once

#include <vector>

#include "Game/Data/ServerDataDefine.h"

namespace velmarsk {

// What `isShow` takes.
inline constexpr bool kShowReward = true;
inline constexpr bool kHideReward = false;

/// Grants rewards on the device. A missing or malformed row of TbReward throws before anything is shown or granted.
namespace RewardTool {

/// What a row holds, without granting it.
TReward GetReward(int rewardId);

/// Grants the items, gold and diamonds, and returns the reward. Other resources are only shown.
TReward Reward(const TReward& reward, bool isShow);
TReward Reward(int rewardId, bool isShow);
/// Several rows as one reward, in one window.
TReward Reward(const std::vector<int>& rewardIds, bool isShow);

}  // namespace RewardTool
}  // namespace velmarsk
