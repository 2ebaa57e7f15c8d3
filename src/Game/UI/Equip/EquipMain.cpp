/*
 * Shows the worn slots, the grid of owned pieces, and the blueprints and part materials from the
 * bag. The first Init builds the grid and later ones refresh it through UpdateMain; between them,
 * events update single areas. The grid follows EquipsList by position, so each sort is followed by
 * UpdateEquipView. _isInit tells UpdateWearing whether it should refresh the grid as well, and is
 * switched off while several slots are updated in a row.
 */
#include "Game/UI/Equip/EquipMain.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "Core/Event/EventCenter.h"
#include "Core/Load/LoadManager.h"
#include "Data/Rows/Common.h"
#include "Data/Rows/Equipment.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Game/Const/ResPath.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Equip/EquipController.h"
#include "Game/UI/Equip/ItemEquipBase.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/User/UserBuffAttributeManager.h"
#include "Game/User/UserItemManager.h"

namespace velmarsk {
namespace {

constexpr int kDrawingItemType = 105;
constexpr int kPartMaterialItemType = 107;
constexpr bool kOffersActions = true;

// An empty slot is hidden together with its icon, so the search has to include inactive objects.
Ref<ItemEquipBase> IconIn(Ref<GameObject> slot) {
  return slot->GetComponentInChildren<ItemEquipBase>(Inactive::Include);
}

}  // namespace

void EquipMain::OnBase() {
  _view->_init = {this, &EquipMain::Init};
  _view->_onQualitySortClick = {this, &EquipMain::OnQualitySortClick};
  _view->_onLevelSortClick = {this, &EquipMain::OnLevelSortClick};
  _view->_onTypeSortClick = {this, &EquipMain::OnTypeSortClick};
  _itemEquipRes = LoadManager::Instance().Load<Template>(ResPath::ITEM_EQUIP, kCached);
  _itemPropRes = LoadManager::Instance().Load<Template>(ResPath::ITEM_PROP, kCached);
}

void EquipMain::OnEnabled() {
  EventCenter& events = EventCenter::Instance();
  events.On<int>(EventId::EQUIPING_CHANGE, {this, &EquipMain::UpdateWearing});
  events.On<EquipPtr>(EventId::EQUIP_LEVEL_CHANGE, {this, &EquipMain::UpdateWearingLevel});
  // A merge or a new piece puts the grid back in quality order, whichever order was chosen before.
  events.On(EventId::EQUIP_COMPOUND, {this, &EquipMain::OnTypeSortClick});
  events.On(EventId::EQUIP_COMPOUND, {this, &EquipMain::UpdateMergeRedPoint});
  events.On(EventId::EQUIP_ADD, {this, &EquipMain::OnTypeSortClick});
  events.On(EventId::USER_ATTACK_CHANGE, {this, &EquipMain::ResetTextAttack});
  events.On(EventId::USER_HP_CHANGE, {this, &EquipMain::ResetTextHp});
  // The marks of the worn slots follow what the player can pay.
  events.On<int>(EventId::ITEM_CHANGE, {this, &EquipMain::OnItemChange});
  events.On(EventId::GOLDS_UPDATE, {this, &EquipMain::UpdateWearingAll});
}

// Each line has to match one in OnEnabled, or the handler stays registered and runs twice after
// the next enabling.
void EquipMain::OnDisabled() {
  EventCenter& events = EventCenter::Instance();
  events.Off<int>(EventId::EQUIPING_CHANGE, {this, &EquipMain::UpdateWearing});
  events.Off<EquipPtr>(EventId::EQUIP_LEVEL_CHANGE, {this, &EquipMain::UpdateWearingLevel});
  events.Off(EventId::EQUIP_COMPOUND, {this, &EquipMain::OnTypeSortClick});
  events.Off(EventId::EQUIP_COMPOUND, {this, &EquipMain::UpdateMergeRedPoint});
  events.Off(EventId::EQUIP_ADD, {this, &EquipMain::OnTypeSortClick});
  events.Off(EventId::USER_ATTACK_CHANGE, {this, &EquipMain::ResetTextAttack});
  events.Off(EventId::USER_HP_CHANGE, {this, &EquipMain::ResetTextHp});
  events.Off<int>(EventId::ITEM_CHANGE, {this, &EquipMain::OnItemChange});
  events.Off(EventId::GOLDS_UPDATE, {this, &EquipMain::UpdateWearingAll});
}

void EquipMain::Init() {
  if (_isInit) {
    UpdateMain();
    return;
  }
  ResetTextAttack();
  ResetTextHp();
  // _isInit is still false here, so the slots are filled without touching a grid that is not built
  // yet.
  UpdateWearingAll();
  UpdateMergeRedPoint();
  UITools::DestroyAllChildren(_view->_iconEquip);
  ShowSortLook(_view->_btnQuality);
  // One icon is made for each piece in list order, worn ones included, which gives UpdateEquipView
  // the positions that it relies on.
  for (const EquipPtr& piece : EquipController::Instance().SortQuality()) {
    const Ref<ItemEquipBase> icon = Instantiate(_itemEquipRes, _view->_iconEquip)->GetComponent<ItemEquipBase>();
    ShowInGrid(*icon, piece);
  }
  UpdateDrawing();
  UpdateEquipMaterial();
  _isInit = true;
  RefreshLayout();
}

void EquipMain::UpdateMain() {
  _isInit = false;
  // The slots leave the grid alone here; OnTypeSortClick below sorts it and refreshes it once.
  UpdateWearingAll();
  _isInit = true;
  ResetTextAttack();
  ResetTextHp();
  UpdateMergeRedPoint();
  OnTypeSortClick();
  UpdateDrawing();
  UpdateEquipMaterial();
  RefreshLayout();
}

void EquipMain::ResetTextAttack() {
  _view->_textATK->SetText(fmt::format("{}", UserBuffAttributeManager::Instance().Attack()));
}

void EquipMain::ResetTextHp() {
  _view->_textHP->SetText(fmt::format("{}", UserBuffAttributeManager::Instance().Hp()));
}

Ref<GameObject> EquipMain::SlotOf(int part) const {
  const std::array<Ref<GameObject>, EquipController::kPartCount> byPart = {_view->_wearWeapon,   _view->_wearArmer,
                                                                           _view->_wearNecklace, _view->_wearBelt,
                                                                           _view->_wearGloves,   _view->_wearBoots};
  // Parts count from 1 and the array from 0: part 1 takes index 0 and part 6 index 5, while 0 and
  // 7 throw.
  if (part < 1 || part > EquipController::kPartCount) {
    throw Error("there is no equipment part {}", part);
  }
  return byPart[part - 1];
}

void EquipMain::UpdateWearing(int part) {
  const Ref<GameObject> slot = SlotOf(part);
  const EquipPtr worn = EquipController::Instance().Worn(part);
  // An empty part hides its slot, and the icon in it keeps its old content until a piece is worn
  // there again.
  slot->SetActive(worn != nullptr);
  if (worn) {
    const Ref<ItemEquipBase> icon = IconIn(slot);
    icon->Init(worn, kOffersActions);
    icon->_upgradeable->SetActive(EquipController::Instance().IsMaterialEnough(worn->UUID));
  }
  // What is worn decides which grid icons are hidden and which are marked as better, so a single
  // change refreshes the grid too.
  if (_isInit) {
    UpdateEquipView();
  }
}

void EquipMain::UpdateWearingAll() {
  // With the flag off, the six calls below do not rebuild the grid six times. The old value is put
  // back afterwards, so a call from Init leaves it false.
  const bool wasInit = std::exchange(_isInit, false);
  for (int part = 1; part <= EquipController::kPartCount; ++part) {
    UpdateWearing(part);
  }
  _isInit = wasInit;
}

// An upgrade also spends gold and material, so the marks of other slots may change; that is why
// the piece is ignored and every slot is updated.
void EquipMain::UpdateWearingLevel(const EquipPtr& /*piece*/) {
  UpdateWearingAll();
}

void EquipMain::UpdateMergeRedPoint() {
  _view->_mergeRedPoint->SetActive(EquipController::Instance().IsShowMergeRedPoint());
}

void EquipMain::OnItemChange(int itemId) {
  UpdateWearingAll();
  // The counts of blueprints and part materials follow the bag while the tab shows them.
  const cfg::Item* item = UserItemManager::GetItemCfg(itemId);
  // An id without an item row gives null and updates the slots only.
  if (item && item->Type == kDrawingItemType) {
    UpdateDrawing();
    RefreshLayout();
  } else if (item && item->Type == kPartMaterialItemType) {
    UpdateEquipMaterial();
    RefreshLayout();
  }
}

void EquipMain::UpdateDrawing() {
  FillItems(kDrawingItemType, _view->_iconDrawing, _view->_nodeTitleDesigns);
}

void EquipMain::UpdateEquipMaterial() {
  FillItems(kPartMaterialItemType, _view->_contentMaterials, _view->_nodeTitleMaterials);
}

void EquipMain::FillItems(int itemType, Ref<GameObject> content, Ref<GameObject> title) {
  UITools::DestroyAllChildren(content);
  for (const TItem& item : UserItemManager::Instance().GetItemsByType(itemType)) {
    // Items with an amount of 0 get no cell, so a list of nothing but those hides the title as
    // well.
    if (item.amount > 0) {
      Instantiate(_itemPropRes, content)->GetComponent<ItemPropBase>()->OnUpdateView(item.itemId, item.amount);
    }
  }
  title->SetActive(content->ChildCount() > 0);
}

bool EquipMain::IsBetterThanWorn(const EquipData& piece) {
  const EquipPtr worn = EquipController::Instance().Worn(piece.EquipMain().Part);
  // An empty part makes any piece better. Otherwise the attribute has to be strictly higher:
  // against a worn 140, another 140 gets no mark and 141 does. A worn piece is compared with
  // itself and gets none.
  return !worn || worn->Att() < piece.Att();
}

void EquipMain::ShowInGrid(ItemEquipBase& icon, const EquipPtr& piece) {
  icon.Object().SetName(std::to_string(piece->Id));
  icon.Init(piece, kOffersActions);
  icon._redNodeWear->SetActive(IsBetterThanWorn(*piece));
  // This comes last and decides whether the icon is visible, so it overrides the SetActive(true)
  // in UpdateEquipView for a worn piece.
  icon.SetActive(!EquipController::Instance().GetIsWearing(piece->UUID, piece->EquipMain().Part));
}

void EquipMain::UpdateEquipView() {
  const std::vector<EquipPtr>& pieces = EquipController::Instance().EquipsList;
  const Ref<GameObject> grid = _view->_iconEquip;
  for (int i = 0; i < std::ssize(pieces); ++i) {
    // A worn piece keeps its place too, hidden, so that every piece has the icon of its position.
    const Ref<GameObject> held = i < grid->ChildCount() ? grid->Child(i) : Instantiate(_itemEquipRes, grid);
    held->SetActive(true);
    ShowInGrid(*held->GetComponent<ItemEquipBase>(), pieces[i]);
  }
  // Spare icons are hidden and kept for later; with 5 icons and 3 pieces, those at positions 3 and
  // 4 go.
  for (int i = static_cast<int>(pieces.size()); i < grid->ChildCount(); ++i) {
    grid->Child(i)->SetActive(false);
  }
  RefreshLayout();
}

void EquipMain::RefreshLayout() {
  const auto shown = [](Ref<GameObject> content) {
    // Only active cells count, so a player who wears every piece and has no blueprints or
    // materials sees the empty note.
    return std::ranges::any_of(content->Children(), [](const Ref<GameObject>& cell) { return cell->IsActiveSelf(); });
  };
  _view->_nodeEmpty->SetActive(!shown(_view->_iconEquip) && !shown(_view->_iconDrawing) &&
                               !shown(_view->_contentMaterials));
  // The layout goes from the inside out, since the size of a parent depends on the grids that it
  // holds.
  for (const Ref<GameObject> content : {_view->_iconEquip, _view->_iconDrawing, _view->_contentMaterials}) {
    LayoutDriver::Rebuild(*content);
  }
  const Ref<GameObject> parent = _view->_iconEquip->Parent();
  if (parent) {
    LayoutDriver::Rebuild(*parent);
    if (const Ref<GameObject> grandparent = parent->Parent()) {
      LayoutDriver::Rebuild(*grandparent);
    }
  }
}

void EquipMain::ShowSortLook(Ref<GameObject> look) {
  for (const Ref<GameObject> each : {_view->_btnQuality, _view->_btnLevel, _view->_btnType}) {
    each->SetActive(each == look);
  }
}

// The handler is named after the order being left, not the new one: quality leads to level, level
// to part, and part back to quality. The look shown always names the order now in use.
void EquipMain::OnQualitySortClick() {
  ShowSortLook(_view->_btnLevel);
  EquipController::Instance().SortLevel();
  UpdateEquipView();
}

void EquipMain::OnLevelSortClick() {
  ShowSortLook(_view->_btnType);
  EquipController::Instance().SortPart();
  UpdateEquipView();
}

void EquipMain::OnTypeSortClick() {
  ShowSortLook(_view->_btnQuality);
  // The list has to be sorted before UpdateEquipView, which reads EquipsList in its present order.
  EquipController::Instance().SortQuality();
  UpdateEquipView();
}

}  // namespace velmarsk
