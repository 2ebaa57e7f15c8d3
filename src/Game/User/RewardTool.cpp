/*
 * Turns rows of TbReward into a TReward and pays it out to the bag and the user's balances. Both
 * overloads that take ids build the whole reward first and then hand it to the one that grants, so
 * a row that throws stops them before any payout. Showing comes first, then items, then resources,
 * each under its own Guard.
 */
#include "Game/User/RewardTool.h"

#include "Game/Common/UIManager.h"
#include "Game/Const/ItemId.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/User/UserItemManager.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

/// In TbReward, ids up to this one are resources.
constexpr int kLastResourceId = 100;

// Adds to what the reward already holds, so several rows can be merged. Resources with the same id
// are summed: 50 and 30 of resource 1 become one entry of 80. Items are appended, so the same item
// in two rows stays two entries.
void AddRow(TReward& reward, int rewardId) {
  const cfg::TbReward& table = Tables().TbReward;
  const cfg::RewardData& row = table[rewardId];
  for (const std::vector<int>& entry : GameTool::ConvertStringTo2DArray1(row.Content)) {
    const int id = entry.front();
    const int amount = table.EntryOf(row, entry, 1);
    if (id <= kLastResourceId) {
      reward.resource[id] = SaturatingAdd(reward.resource[id], amount);
    } else {
      reward.items.push_back({id, amount});
    }
  }
}

// The sum saturates, so a large reward cannot wrap a balance around to a negative number. Other
// ids fall through without effect.
void GrantResource(int id, int amount) {
  UserManager& user = UserManager::Instance();
  if (id == ResourceType::Gold) {
    user.UpdateGoldCoins(SaturatingAdd(user.GoldCoins(), amount));
  } else if (id == ResourceType::Diamond) {
    user.UpdateDiamond(SaturatingAdd(user.Diamond(), amount));
  }
}

}  // namespace

TReward RewardTool::GetReward(int rewardId) {
  TReward reward;
  AddRow(reward, rewardId);
  return reward;
}

TReward RewardTool::Reward(const TReward& reward, bool isShow) {
  // Each step runs screens' code, and a fault there must not cost the player the rest.
  constexpr std::string_view kWhere = "reward";
  if (isShow) {
    Guard(kWhere, [&] { UIManager::Instance().OpenUI(UIDataInfo::CommonRewardPop, {reward}); });
  }
  for (const TItem& item : reward.items) {
    Guard(kWhere, [&] { UserItemManager::Instance().AddItem(item); });
  }
  for (const auto& resource : reward.resource) {
    Guard(kWhere, [&] { GrantResource(resource.first, resource.second); });
  }
  return reward;
}

TReward RewardTool::Reward(int rewardId, bool isShow) {
  return Reward(GetReward(rewardId), isShow);
}

TReward RewardTool::Reward(const std::vector<int>& rewardIds, bool isShow) {
  TReward merged;
  for (const int rewardId : rewardIds) {
    AddRow(merged, rewardId);
  }
  return Reward(merged, isShow);
}

}  // namespace velmarsk
