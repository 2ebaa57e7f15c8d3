/*
 * Turns the affix list, the window's parameter at index 0, into rows. OnShow goes through the
 * view's Init, which OnBase has bound to the Init here; without the parameter no rows are made.
 */
#include "Game/UI/Battle/BattleAffixes.h"

#include "Engine/Scene/Template.h"
#include "Game/Common/UIManager.h"

namespace velmarsk {

void BattleAffixes::OnShow() {
  if (const auto* affixes = _view->Para.Find<std::vector<ItemInfo>>(0)) {
    _view->Init(*affixes);
  }
}

void BattleAffixes::Close() {
  // DataInfo comes from the view, so a derived window can use this method unchanged.
  UIManager::Instance().CloseUI(*_view->DataInfo);
}

void BattleAffixes::Init(const std::vector<ItemInfo>& affixes) const {
  for (const ItemInfo& affix : affixes) {
    const Ref<RewardItem> row = Instantiate(_view->ItemPrefab, RowParent());
    row->Object().SetActive(true);
    row->Init(affix);
  }
}

}  // namespace velmarsk
