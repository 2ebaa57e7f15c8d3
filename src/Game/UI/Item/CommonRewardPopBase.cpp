/*
 * Reads a reward from a reply, adds its gold and diamonds to the user's balances, and opens the
 * reward window. Items and equipment are only passed on for display, not credited here.
 */
#include "Game/UI/Item/CommonRewardPopBase.h"

#include "Core/Json/JsonTool.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/ItemId.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

int AmountOf(const Json& reward, int resourceId) {
  const Json& amount = JsonTool::Member(JsonTool::Member(reward, "resource"), std::to_string(resourceId));
  // An amount that is absent counts as 0.
  return JsonTool::Read<std::optional<int>>(amount).value_or(0);
}

}  // namespace

void CommonRewardPopBase::ShowView(const Json& reward, const std::vector<TItem>& extraItems) {
  // A malformed reward is refused whole, before anything is credited.
  TReward shown = GetTReward(reward);
  const int gold = AmountOf(reward, ResourceType::Gold);
  const int diamonds = AmountOf(reward, ResourceType::Diamond);
  UserManager& user = UserManager::Instance();
  if (gold != 0) {
    user.SetGoldCoins(user.GoldCoins() + gold);
  }
  if (diamonds != 0) {
    user.SetDiamond(user.Diamond() + diamonds);
  }

  // The extra items join the window's list only, after the reward has been checked and its
  // currencies credited.
  shown.items.insert(shown.items.end(), extraItems.begin(), extraItems.end());
  // The amounts are tested rather than shown.resource, which has both entries even when they are
  // 0.
  if (gold != 0 || diamonds != 0 || !shown.items.empty()) {
    UIManager::Instance().OpenUI(UIDataInfo::CommonRewardPop, {shown});
  }
}

TReward CommonRewardPopBase::GetTReward(const Json& reward) {
  const Json& items = JsonTool::Member(reward, "items");
  if (items.is_null() || JsonTool::Member(reward, "resource").is_null()) {
    throw Error("a reward needs both \"resource\" and \"items\"");
  }
  TReward record;
  // Both, even at 0: the window always leads with a gold and a diamond cell, a zero one showing no count.
  for (const int resourceId : {ResourceType::Gold, ResourceType::Diamond}) {
    record.resource[resourceId] = AmountOf(reward, resourceId);
  }
  record.items = JsonTool::Read<std::vector<TItem>>(items);
  for (const TUserEquip& piece : JsonTool::Read<std::vector<TUserEquip>>(JsonTool::Member(reward, "userEquips"))) {
    // Each piece becomes an item of its own with amount 1, so two of the same equipId give two
    // entries.
    record.items.push_back({piece.equipId, 1});
  }
  return record;
}

}  // namespace velmarsk
