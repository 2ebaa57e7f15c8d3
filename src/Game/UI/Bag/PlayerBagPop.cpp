/*
 * Fills the bag window from the items the player holds. A change of tab destroys the cells and
 * builds them anew: ItemsOfTab filters and sorts the table rows, and AddCell makes a cell for each
 * from the template that OnBase loaded.
 */
#include "Game/UI/Bag/PlayerBagPop.h"

#include "Core/Load/LoadManager.h"
#include "Engine/Base/Log.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/ResPath.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Item/CommonItemBubble.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/User/UserItemManager.h"

namespace velmarsk {

void PlayerBagPop::OnBase() {
  _view->_onToggleClick = {this, &PlayerBagPop::OnToggleClick};
  _itemPropRes = LoadManager::Instance().Load<Template>(ResPath::ITEM_PROP, kCached);
}

void PlayerBagPop::OnShow() {
  // _type starts as kUsable, so on a new window this call differs from it and fills the grid.
  OnToggleClick(kAll);
  CommonItemBubble::CreateStaticInstance(_view->Object());
  SharedItemBubble& tooltip = CommonItemBubbleBase::Shared();
  tooltip.PropRect = tooltip.PropBase->Object();
}

void PlayerBagPop::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::PlayerBagPop);
}

void PlayerBagPop::OnToggleClick(int tab) {
  // The exchange stores the new tab before ItemsOfTab reads _type, and yields the old one: 3 after
  // 3 returns early, 1 after 3 rebuilds.
  if (std::exchange(_type, tab) == tab) {
    return;
  }
  UITools::DestroyAllChildren(_view->_content);
  for (const cfg::Item* item : ItemsOfTab()) {
    AddCell(*item);
  }
  _view->_textNoItem->SetActive(_view->_content->ChildCount() == 0);
}

void PlayerBagPop::OpenCommonPackUse(int itemId) {
  constexpr bool kIsOpenInBag = true;
  UIManager::Instance().OpenUI(UIDataInfo::CommonPackUse, {itemId, kIsOpenInBag});
}

std::vector<const cfg::Item*> PlayerBagPop::ItemsOfTab() const {
  std::vector<const cfg::Item*> items;
  for (const auto& [id, held] : UserItemManager::Instance().GetAllItems()) {
    if (held.amount < 1) {
      continue;
    }
    // BagShow must be 1 on every tab. Beyond that kUsable takes BagUse 1, kOther takes BagUse 0,
    // and kAll does not look at BagUse.
    const cfg::Item* item = UserItemManager::GetItemCfg(id);
    if (!item) {
      Log::Error("the bag holds an item {} that TbItem does not know", id);
    } else if (item->BagShow == 1 && (_type == kAll || item->BagUse == (_type == kUsable ? 1 : 0))) {
      items.push_back(item);
    }
  }
  // Stable, so items with equal BagSort keep the order in which GetAllItems gave them.
  std::ranges::stable_sort(items, {}, &cfg::Item::BagSort);
  return items;
}

void PlayerBagPop::AddCell(const cfg::Item& item) {
  const Ref<ItemPropBase> cell = Instantiate(_itemPropRes, _view->_content)->GetComponent<ItemPropBase>();
  cell->IsUpdateItemAmount = true;
  cell->OnUpdateView(item.Id, UserItemManager::Instance().GetItemNum(item.Id));
  if (item.BagUse == 1) {
    cell->SetClickEvent(ActionOf<int>(this, &PlayerBagPop::OpenCommonPackUse), item.Id);
  }
}

}  // namespace velmarsk
