/*
 * Flattens a server reward into rows of id and amount.
 */
#include "Game/Tools/GameToolRecords.h"

#include "Game/Const/ItemId.h"
#include "Game/Data/ServerDataDefine.h"

namespace velmarsk {

GameTool::IntRows GameTool::ConvertRewadList(const TReward& reward) {
  IntRows rows;
  for (const int id : {ResourceType::Gold, ResourceType::Diamond}) {
    // A resource missing from the reward gives no row, but one present with amount 0 does. Items
    // with the same id stay separate rows.
    if (const int* amount = reward.resource.Find(id)) {
      rows.push_back({id, *amount});
    }
  }
  for (const TItem& item : reward.items) {
    rows.push_back({item.itemId, item.amount});
  }
  return rows;
}

}  // namespace velmarsk
