/*
 * Lists a reward in simple cells, one per entry. FillItemPropSimple gathers the entries and has
 * RefreshItem fill a cell for each.
 */
#include "Game/UI/Item/ItemPropSimple.h"

#include "Engine/UI/Text.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Item/ItemLook.h"
#include "Game/User/RewardTool.h"

namespace velmarsk {

void ItemPropSimple::FillItemPropSimple(std::vector<Ref<ItemPropSimpleBase>>& views, int rewardId) {
  const TReward reward = RewardTool::GetReward(rewardId);
  std::vector<TItem> entries = reward.items;
  for (const auto& [id, amount] : reward.resource) {
    entries.push_back({id, amount});
  }
  // A reward of 2 items and 1 resource needs 3 cells. The list must hold at least its first cell,
  // because at(0) throws on an empty one.
  const auto cells =
      UITools::GetOrCreateLogic4Template<ItemPropSimple>(views, views.at(0), static_cast<int>(entries.size()));
  for (size_t i = 0; i < entries.size(); ++i) {
    cells[i]->RefreshItem(entries[i].itemId, entries[i].amount);
  }
}

void ItemPropSimple::RefreshItem(int id, int number) {
  const std::optional<ItemLook> look = ItemLook::Find(id);
  // Set both ways, because a cell may be filled again with another id.
  _view->SetActive(look.has_value());
  if (look) {
    _view->NumText->SetText(std::to_string(number));
    UITools::SetPropQualitySprite(_view->BgFrameImage, look->Quality);
    UITools::SetIconSprite(_view->IconImage, look->Icon);
  }
}

}  // namespace velmarsk
