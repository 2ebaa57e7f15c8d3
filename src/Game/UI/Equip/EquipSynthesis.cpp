/*
 * Runs the merge screen in two stages: a filtered list of pieces, then, once a main piece is
 * tapped, a list of what could serve as its materials, with one or two slots to fill. The entries
 * of _offers run parallel to the children of _equipContent, so a cell's sibling index tells what
 * it gives, and each rebuild has to empty both together. While materials are picked by hand,
 * _picked holds the truth and the material lists and the count are derived from it after each
 * change. The merge itself is left to the result window, and the EQUIP_COMPOUND event then returns
 * the screen to its first stage.
 */
#include "Game/UI/Equip/EquipSynthesis.h"

#include <algorithm>

#include <fmt/format.h>

#include "Core/Event/EventCenter.h"
#include "Core/Load/LoadManager.h"
#include "Core/Text/LocalManager.h"
#include "Core/Text/TextPlus.h"
#include "Core/Util/Arguments.h"
#include "Data/Rows/Equipment.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/KeyId.h"
#include "Game/Const/QualityGroup.h"
#include "Game/Const/ResPath.h"
#include "Game/Data/ServerDataDefine.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Equip/EquipController.h"
#include "Game/UI/Equip/EquipSynthesis2Base.h"
#include "Game/UI/Equip/ItemEquipBase.h"
#include "Game/UI/Equip/ItemEquipSkill.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/User/UserItemManager.h"

namespace velmarsk {
namespace {

constexpr int kPartMaterialItemType = 107;
// Parts count from 1, which leaves 0 free to mean no filter.
constexpr int kAllParts = 0;
constexpr std::string_view kCostKey = "equip_cost_01";

/// What a main piece's merge takes.
struct MergeCost {
  /// Pieces or units besides the main piece.
  int count = 0;
  /// Copies of this equipment id, or else pieces of this quality and part.
  int ownId = 0;
  // Both stay 0 when the cost is counted in copies of ownId; CostOf fills either ownId or these
  // two with itemId.
  int quality = 0;
  int part = 0;
  /// The part material that stands in for a piece; 0 for none.
  int itemId = 0;
};

// Reads one of two cost formats, and CostOwn wins if both are filled. A CostOwn parsed as [2,
// 5001] gives count 2 and ownId 5001. A CostItem parsed as [[1, 3, 4], [9, 700]] gives count 1,
// quality 3, part 4 and itemId 700. Callers tell the formats apart by whether ownId is 0.
MergeCost CostOf(const cfg::EquipMain& row) {
  const auto& table = Tables().TBEquipMain;
  if (!row.CostOwn.empty()) {
    const std::vector<int> own = GameTool::ConvertStringTo1DArray1(row.CostOwn);
    return {.count = table.EntryOf(row, own, 0), .ownId = table.EntryOf(row, own, 1)};
  }
  const GameTool::IntRows cost = GameTool::ConvertStringTo2DArray1(row.CostItem);
  const std::vector<int>& pieces = table.EntryOf(row, cost, 0);
  return {.count = table.EntryOf(row, pieces, 0),
          .quality = table.EntryOf(row, pieces, 1),
          .part = table.EntryOf(row, pieces, 2),
          .itemId = table.EntryOf(row, table.EntryOf(row, cost, 1), 1)};
}

// Para1 is text that holds the part's number, and it is parsed only when a single part is asked
// for.
bool IsPartMaterialOf(const cfg::Item& item, int part) {
  return item.Type == kPartMaterialItemType && (part == kAllParts || GameTool::ParseInt(item.Para1) == part);
}

// The layout is rebuilt first because a normalized position is relative to the content's size,
// which has just changed. Height 1 is the top. Content outside a scroll view is only laid out.
void ScrollToTop(Ref<GameObject> content) {
  LayoutDriver::Rebuild(*content);
  if (const Ref<ScrollView> scroll = content->GetComponentInParent<ScrollView>()) {
    scroll->SetNormalizedPosition({0, 1});
  }
}

}  // namespace

// The two templates are what AddIcon and AddItemCell copy, so they have to be loaded before the
// first list is built.
void EquipSynthesis::OnBase() {
  _view->_onSelectFilterClick = {this, &EquipSynthesis::OnSelectFilterClick};
  _view->_onConflateClick = {this, &EquipSynthesis::OnConflateClick};
  _view->_onOneTouchConflateClick = {this, &EquipSynthesis::OnOneTouchClick};
  _itemEquipRes = LoadManager::Instance().Load<Template>(ResPath::ITEM_EQUIP, kCached);
  _itemPropRes = LoadManager::Instance().Load<Template>(ResPath::ITEM_PROP, kCached);
}

// Opening goes through the same reset as a cancel, so nothing picked during an earlier showing
// carries over. That reset also decides which of the two one-touch buttons ends up visible.
void EquipSynthesis::OnShow() {
  _view->_oneTouchConflate->SetActive(false);
  _view->_oneTouchConflateGray->SetActive(false);
  OnCancelClick();
  _view->_btnConflate->SetActive(false);
}

// Each handler added here is removed in OnDisabled with the same event, argument type and method.
// Keep the two in step, or a handler would stay registered while the screen is off.
void EquipSynthesis::OnEnabled() {
  EventCenter& events = EventCenter::Instance();
  events.On(EventId::EQUIP_COMPOUND, {this, &EquipSynthesis::AfterCompound});
  events.On<Arguments>(EventId::ITEMPROP_CALLBACK_EXTRADATA, {this, &EquipSynthesis::SetItemCancel});
}

void EquipSynthesis::OnDisabled() {
  EventCenter& events = EventCenter::Instance();
  events.Off(EventId::EQUIP_COMPOUND, {this, &EquipSynthesis::AfterCompound});
  events.Off<Arguments>(EventId::ITEMPROP_CALLBACK_EXTRADATA, {this, &EquipSynthesis::SetItemCancel});
}

void EquipSynthesis::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::EquipSynthesis);
}

// Serves as the common reset: it runs on opening, after a merge, and when the player taps the
// chosen main piece, either above the list or at its ticked cell.
void EquipSynthesis::OnCancelClick() {
  _filteRule = 1;  // So that the call below rebuilds the list whatever it showed.
  _costNum = 0;
  _curSelectedMaterailNum = 0;
  _curEquipMaterial.clear();
  _curItemMaterial.clear();
  _curUpQualityEquip.clear();
  _picked.clear();
  _view->_filter->SetActive(true);
  for (const Ref<GameObject> part :
       {Ref<GameObject>(_view->_itemEquipNext->Object()), Ref<GameObject>(_view->_itemEquipNow->Object()),
        _view->_itemEquipDesc, _view->_plus, _view->_materialTwoParent, _view->_materialOneParent, _view->materialDesc,
        _view->_btnConflate}) {
    part->SetActive(false);
  }
  ShowOneTouchButton();
  OnSelectFilterClick(kAllParts);
}

// Exactly one of the two buttons is visible afterwards, so the state can be worked out again at
// any time by calling this.
void EquipSynthesis::ShowOneTouchButton() {
  const bool canMergeAll = EquipController::Instance().GetIsCanOneTouchCompound();
  _view->_oneTouchConflate->SetActive(canMergeAll);
  _view->_oneTouchConflateGray->SetActive(!canMergeAll);
}

// Works on a copy, so the controller's own order is left alone. With A, B, C, D in the list and
// only B and D ready to merge, the result is B, D, A, C; a plain partition could shuffle the
// pieces inside each group.
std::vector<EquipPtr> EquipSynthesis::SortByMerge() const {
  const EquipController& equips = EquipController::Instance();
  std::vector<EquipPtr> order = equips.EquipsList;
  std::stable_partition(order.begin(), order.end(), [&](const EquipPtr& piece) { return equips.IsCanMerge(*piece); });
  return order;
}

void EquipSynthesis::OnSelectFilterClick(int part) {
  _view->_tab->SetActive(false);
  // Choosing the filter already in force just closes the tab and keeps the list as it is.
  if (part == _filteRule) {
    return;
  }
  _filteRule = part;
  EquipController& equips = EquipController::Instance();
  // SortByMerge copies EquipsList and keeps its relative order, so any reordering by SortQuality
  // has to come before that copy.
  equips.SortQuality();
  const std::vector<EquipPtr> order = SortByMerge();
  // The cells and _offers go together; leftover offers would shift every later lookup by position.
  UITools::DestroyAllChildren(_view->_equipContent);
  _offers.clear();

  _view->_imgFilter->Object().SetActive(part != kAllParts);
  _view->_textFilter->SetActive(part == kAllParts);
  if (part != kAllParts) {
    UITools::SetIconSprite(_view->_imgFilter,
                           fmt::format("{}{}", ResPath::EquipIconPath, Tables().TBEquipPart[part].Image));
  }
  for (const EquipPtr& piece : order) {
    const cfg::EquipMain& row = piece->EquipMain();
    if (part != kAllParts && row.Part != part) {
      continue;
    }
    const Ref<ItemEquipBase> icon = AddIcon(piece);
    // The handler holds its own pointer to the piece, so it stays valid even if the controller's
    // list changes while the cell is on screen.
    icon->SetButtonClickEvt({this, [this, piece] { OnSelectConflateClick(piece); }});
    icon->_redNodeWear->SetActive(equips.IsCanMerge(*piece));
    icon->_wearedTips->SetActive(equips.GetIsWearing(piece->UUID, row.Part));
  }
  // Only a piece can be the main one, so materials appear here just for information: one locked
  // cell per item id with the whole amount, unlike the material list, which has a cell per unit.
  // Ids without an item row are passed over.
  for (const auto& [id, held] : UserItemManager::Instance().GetAllItems()) {
    const cfg::Item* item = UserItemManager::GetItemCfg(id);
    if (held.amount >= 1 && item && IsPartMaterialOf(*item, part)) {
      const Ref<ItemPropBase> cell = AddItemCell(id, held.amount);
      cell->SetIsLock(true);
      cell->SetCanClick(false);
    }
  }
  ScrollToTop(_view->_equipContent);
}

// The new child and its offer are added in one step, which keeps list position i and _offers[i]
// about the same cell. Cells added to the list by another route would break that.
Ref<ItemEquipBase> EquipSynthesis::AddIcon(const EquipPtr& piece) {
  const Ref<ItemEquipBase> icon = Instantiate(_itemEquipRes, _view->_equipContent)->GetComponent<ItemEquipBase>();
  icon->Object().SetName(std::to_string(piece->Id));
  icon->Init(piece, false);
  _offers.push_back({.cell = icon->Object(), .piece = piece});
  return icon;
}

// Leaves the offer's piece null; a null piece is how the rest of the code recognises an item.
Ref<ItemPropBase> EquipSynthesis::AddItemCell(int itemId, int count) {
  const Ref<ItemPropBase> cell = Instantiate(_itemPropRes, _view->_equipContent)->GetComponent<ItemPropBase>();
  cell->Object().SetName(std::to_string(itemId));
  cell->OnUpdateView(itemId, count);
  _offers.push_back({.cell = cell->Object(), .itemId = itemId});
  return cell;
}

void EquipSynthesis::OnSelectConflateClick(const EquipPtr& main) {
  const cfg::EquipMain& row = main->EquipMain();
  // A row with neither cost has no further merge, so the player gets a warning and the list stays
  // as it was.
  if (row.CostItem.empty() && row.CostOwn.empty()) {
    UITools::ShowWarningTip(KeyId::error_tips_equip_maxqual);
    return;
  }
  _curUpQualityEquip = {main};
  // SyncMaterialLists copies from _picked, so clearing comes first; otherwise the last main
  // piece's materials would come back.
  _picked.clear();
  SyncMaterialLists();
  for (const Ref<GameObject> part :
       {Ref<GameObject>(_view->_itemEquipNext->Object()), Ref<GameObject>(_view->_itemEquipNow->Object()),
        _view->_itemEquipDesc, _view->materialDesc, _view->_plus}) {
    part->SetActive(true);
  }
  _view->_itemEquipNow->Init(main, false);
  _view->_itemEquipNow->SetButtonClickEvt({this, &EquipSynthesis::OnCancelClick});
  // A local piece made only for display: the id of the next row with the main piece's present
  // level. It lets Att() and the level limits be compared side by side before anything is merged.
  const EquipPtr preview = std::make_shared<EquipData>(TUserEquip{main->UUID, row.Nextlevel, main->Level});
  _view->_itemEquipNext->Init(preview, false);
  const cfg::EquipMain& next = preview->EquipMain();

  _view->_textName->SetText(main->Name);
  _view->_textNowLevelUpperLimit->SetText(std::to_string(row.Maxlevel));
  _view->_textNextLevelUpperLimit->SetText(std::to_string(next.Maxlevel));
  _view->_textBuff->SetText(Tables().TbEffectBuff[row.Buff].Name);
  _view->_textNowAttribute->SetText(std::to_string(main->Att()));
  _view->_textNextAttribute->SetText(std::to_string(preview->Att()));
  // The lookup can come back null, and the skill line is then hidden rather than left with an
  // older text.
  const cfg::EquipSkill* skill = Tables().TBEquipSkill.Get(next.Group, next.Qual);
  _view->_textQualitySkill->Object().SetActive(skill != nullptr);
  if (skill) {
    ItemEquipSkill::ShowDesc(*_view->_textQualitySkill, *skill);
  }

  const MergeCost cost = CostOf(row);
  // Without an ownId the cost names a quality and a part instead of a certain piece, so the part's
  // picture stands for the material.
  const bool byItem = cost.ownId == 0;
  _view->_materialIcon->Object().SetActive(byItem);
  if (byItem) {
    UITools::SetIconSprite(_view->_materialIcon, fmt::format("{}{}", ResPath::EquipIconPath, main->EquipPart().Image));
  }
  // The view has two layouts: a count of 1 uses the single slot, and any other count uses the
  // pair.
  _costNum = cost.count == 1 ? 1 : 2;
  _curSelectedMaterailNum = 0;
  _view->_materialOneParent->SetActive(_costNum == 1);
  _view->_materialTwoParent->SetActive(_costNum == 2);
  // Needs both _costNum, which picks the slots, and the main piece, which the empty slots draw
  // from, so it can't move above the lines that set them.
  ShowSlots();

  std::string quality;
  if (byItem) {
    const cfg::CommonQuality& named = Tables().TbCommonQuality.Require(QualityGroup::Item, cost.quality);
    quality = fmt::format("<color=#{}>{}</color>", named.Color, LocalManager::GetText(named.Name));
  } else {
    quality = UITools::GetEquipQualityAndName(cost.ownId);
  }
  _view->_textMaterial->SetText(kCostKey, _costNum, quality);

  // The merge button comes back from Pick once the last slot is filled; the filter and one-touch
  // buttons come back with OnCancelClick.
  for (const Ref<GameObject> part :
       {_view->_filter, _view->_oneTouchConflate, _view->_oneTouchConflateGray, _view->_btnConflate, _view->_tab}) {
    part->SetActive(false);
  }
  UpdateEquipContent(main);
}

// Lists what can be used first, then the main piece and the locked entries. Say A is the main
// piece, the cost is quality 3 of its part or one item unit, B has quality 3 and C quality 4: the
// cells come out as B, the unit, A, C.
void EquipSynthesis::UpdateEquipContent(const EquipPtr& main) {
  UITools::DestroyAllChildren(_view->_equipContent);
  _offers.clear();
  const cfg::EquipMain& row = main->EquipMain();
  const MergeCost cost = CostOf(row);
  const EquipController& equips = EquipController::Instance();

  enum class Use { Material, Main, Locked };
  struct Entry {
    EquipPtr piece;
    int itemId = 0;
    Use use = Use::Locked;
  };
  std::vector<Entry> first;
  std::vector<Entry> deferred;
  for (const EquipPtr& piece : equips.EquipsList) {
    const cfg::EquipMain& candidate = piece->EquipMain();
    if (candidate.Part != row.Part) {
      continue;
    }
    // Compares pointers, not ids, so another copy of the same equipment can still be a material.
    // The test has to precede the one for usable pieces, or the main piece could be offered as its
    // own material.
    if (piece == main) {
      deferred.push_back({.piece = piece, .use = Use::Main});
      continue;
    }
    const bool usable =
        cost.ownId != 0 ? piece->Id == cost.ownId : candidate.Qual == cost.quality && candidate.Part == cost.part;
    (usable ? first : deferred).push_back({.piece = piece, .use = usable ? Use::Material : Use::Locked});
  }
  for (const auto& [id, held] : UserItemManager::Instance().GetAllItems()) {
    const cfg::Item* item = UserItemManager::GetItemCfg(id);
    if (held.amount < 1 || !item || !IsPartMaterialOf(*item, row.Part)) {
      continue;
    }
    // A cost in copies leaves itemId at 0, and then every unit is locked.
    const bool usable = cost.itemId != 0 && cost.itemId == id;
    // Each unit gets its own cell so that two units of one item can fill two slots; an amount of 3
    // gives three cells.
    for (int unit = 0; unit < held.amount; ++unit) {
      (usable ? first : deferred).push_back({.itemId = id, .use = usable ? Use::Material : Use::Locked});
    }
  }
  first.insert(first.end(), deferred.begin(), deferred.end());

  for (const Entry& entry : first) {
    Ref<GameObject> cell;
    if (entry.piece) {
      const Ref<ItemEquipBase> icon = AddIcon(entry.piece);
      icon->_wearedTips->SetActive(equips.GetIsWearing(entry.piece->UUID, entry.piece->EquipMain().Part));
      if (entry.use == Use::Locked) {
        icon->_maskLock->SetActive(true);
      }
      cell = icon->Object();
    } else {
      const Ref<ItemPropBase> unit = AddItemCell(entry.itemId, 0);
      if (entry.use == Use::Locked) {
        unit->SetIsLock(true);
      }
      cell = unit->Object();
    }
    const Ref<ItemPropBase> tick = TickCellOf(cell);
    if (entry.use == Use::Main) {
      tick->SetReceived(true);
      tick->SetClickEvent({this, &EquipSynthesis::OnCancelClick});
    } else if (entry.use == Use::Locked) {
      tick->SetCanClick(false);
      tick->RemoveClickEvent();
    } else {
      // Reads _offers by the cell's position, so it can run only after AddIcon or AddItemCell has
      // registered the cell.
      SetPickable(cell, true);
    }
  }
  ScrollToTop(_view->_equipContent);
}

// The equipment icon is tried first because its tick sits on an inner item cell. The result is
// null for a cell with neither component, which SetItemCancel and EnableList check for.
Ref<ItemPropBase> EquipSynthesis::TickCellOf(Ref<GameObject> cell) {
  if (const Ref<ItemEquipBase> icon = cell->GetComponent<ItemEquipBase>()) {
    return icon->_itemPropBase;
  }
  return cell->GetComponent<ItemPropBase>();
}

// Passing false does not disable the cell: it swaps the picking click for one that takes the
// material back.
void EquipSynthesis::SetPickable(Ref<GameObject> cell, bool pickable) {
  const Ref<ItemPropBase> tick = TickCellOf(cell);
  if (!pickable) {
    tick->SetClickEvent({this, [this, cell] { OnRemoveMaterialClick(cell); }});
    return;
  }
  const int index = cell->SiblingIndex();
  if (index >= std::ssize(_offers)) {
    return;
  }
  // Copied, not referenced, because the click handler outlives this call and _offers is cleared on
  // every rebuild.
  const Picked offer = _offers[index];
  if (offer.piece) {
    tick->SetClickEvent({this, [this, offer] { OnSelectMaterialClick(offer.piece, offer.cell); }});
  } else {
    tick->SetClickEvent({this, [this, offer] { OnSelectMaterialClick(offer.itemId, offer.cell); }});
  }
}

void EquipSynthesis::OnSelectMaterialClick(const EquipPtr& piece, Ref<GameObject> cell) {
  Pick({.cell = cell, .piece = piece});
}

// Exactly one of piece and item id is set on each pick, and SyncMaterialLists sorts by that.
void EquipSynthesis::OnSelectMaterialClick(int itemId, Ref<GameObject> cell) {
  Pick({.cell = cell, .itemId = itemId});
}

// Ignores taps that arrive with no main piece or with all slots full, so _picked never grows past
// _costNum.
void EquipSynthesis::Pick(Picked picked) {
  if (_curUpQualityEquip.empty() || _curSelectedMaterailNum >= _costNum) {
    return;
  }
  // Taken before the move below, after which picked can no longer be relied on.
  const Ref<GameObject> cell = picked.cell;
  _picked.push_back(std::move(picked));
  _curSelectedMaterailNum = static_cast<int>(_picked.size());
  SyncMaterialLists();
  ShowSlots();
  TickCellOf(cell)->SetReceived(true);
  SetPickable(cell, false);
  // With a cost of 2, the first pick leaves the list open and the second shows the merge button
  // and shuts the list. The cell is ticked by now, so EnableList passes over it and it can still
  // be tapped to undo the pick.
  if (_curSelectedMaterailNum == _costNum) {
    _view->_btnConflate->SetActive(true);
    EnableList(false);
  }
}

void EquipSynthesis::OnRemoveMaterialClick(Ref<GameObject> cell) {
  // Searches by cell because two units of one item share an id and could not be told apart by it.
  const auto held = std::ranges::find(_picked, cell, &Picked::cell);
  if (held != _picked.end()) {
    OnRemoveSlotMaterial(static_cast<int>(held - _picked.begin()));
  }
}

void EquipSynthesis::OnRemoveSlotMaterial(int slot) {
  if (slot < 0 || slot >= std::ssize(_picked)) {
    return;
  }
  // A copy, since the erase below destroys the entry while its cell is still needed.
  const Picked removed = _picked[slot];
  _picked.erase(_picked.begin() + slot);
  _curSelectedMaterailNum = static_cast<int>(_picked.size());
  SyncMaterialLists();
  ShowSlots();
  if (removed.cell) {
    // The entry must already be gone from _picked, because SetItemCancel leaves alone any cell
    // still in a slot.
    const Arguments link = removed.piece ? Arguments{removed.cell->SiblingIndex(), removed.piece}
                                         : Arguments{removed.cell->SiblingIndex(), removed.itemId};
    SetItemCancel(link);
  }
  // A slot is free again, so the cells that Pick shut can be tapped once more and the merge button
  // goes away.
  EnableList(true);
  _view->_btnConflate->SetActive(false);
}

// Called directly and also as an event handler, so it takes nothing for granted: arguments of
// another count or type, or a position outside the list, are ignored. Only the position is read;
// what the cell gives comes from _offers.
void EquipSynthesis::SetItemCancel(const Arguments& extraData) {
  const int* position = extraData.Count() == 2 ? extraData.Find<int>(0) : nullptr;
  if (!position || *position < 0 || *position >= _view->_equipContent->ChildCount()) {
    return;
  }
  const Ref<GameObject> cell = _view->_equipContent->Child(*position);
  // A cell still in a slot keeps its tick; each unit of an item is a cell of its own.
  if (std::ranges::find(_picked, cell, &Picked::cell) != _picked.end()) {
    return;
  }
  const Ref<ItemPropBase> tick = TickCellOf(cell);
  // A cell without a tick has nothing to take back, and an entry with neither piece nor item has
  // nothing to offer again.
  if (!tick || !tick->Received() || _offers.size() <= static_cast<size_t>(*position) ||
      (_offers[*position].piece == nullptr && _offers[*position].itemId == 0)) {
    return;
  }
  if (!_curUpQualityEquip.empty() && _offers[*position].piece == _curUpQualityEquip.front()) {
    return;  // The main piece's tick stays.
  }
  tick->SetReceived(false);
  SetPickable(cell, true);
}

// Ticked cells are passed over so that a chosen material can be taken back while the rest of the
// list is shut.
void EquipSynthesis::EnableList(bool enabled) {
  for (const Ref<GameObject> cell : _view->_equipContent->Children()) {
    const Ref<ItemPropBase> tick = TickCellOf(cell);
    if (tick && !tick->Received()) {
      tick->SetButtonActive(enabled);
    }
  }
}

// Splits the slots by kind, which loses their order across kinds: an item in slot 0 and a piece in
// slot 1 become one entry in each list.
void EquipSynthesis::SyncMaterialLists() {
  _curEquipMaterial.clear();
  _curItemMaterial.clear();
  for (const Picked& picked : _picked) {
    if (picked.piece) {
      _curEquipMaterial.push_back(picked.piece);
    } else {
      _curItemMaterial.push_back(picked.itemId);
    }
  }
}

// Position i here matches _picked[i], which ShowSlots and the removal clicks depend on.
std::vector<Ref<ItemEquipBase>> EquipSynthesis::Slots() const {
  if (_costNum == 1) {
    return {_view->_materialOne};
  }
  return {_view->_materialTwo1, _view->_materialTwo2};
}

// Redraws every slot instead of patching one. After a removal the remaining material may have
// moved to a lower slot, and its click must carry the new index.
void EquipSynthesis::ShowSlots() {
  const std::vector<Ref<ItemEquipBase>> slots = Slots();
  for (int i = 0; i < std::ssize(slots); ++i) {
    ItemEquipBase& slot = *slots[i];
    if (i >= std::ssize(_picked)) {
      ShowMaterialWanted(slot);
      continue;
    }
    const Picked& picked = _picked[i];
    if (picked.piece) {
      slot.Init(picked.piece, false);
    } else {
      slot.ShowItem(picked.itemId);
    }
    slot.SetButtonClickEvt({this, [this, i] { OnRemoveSlotMaterial(i); }});
  }
}

// Needs a chosen main piece, since front() on an empty list is undefined.
void EquipSynthesis::ShowMaterialWanted(ItemEquipBase& slot) const {
  const EquipPtr& main = _curUpQualityEquip.front();
  slot.ShowItem(main->EquipMain().Itemid);
  // Any piece of the part will do for this cost, so the part's picture replaces that of the main
  // piece's own item.
  if (main->EquipMain().CostOwn.empty()) {
    slot._itemPropBase->SetIcon(
        UITools::GetIconSprite(fmt::format("{}{}", ResPath::EquipIconPath, main->EquipPart().Image)));
  }
  slot._maskCommon->SetActive(true);
  slot.SetButtonCanClick(false);
  // The slot may have been filled a moment ago; its removal click must not outlive the material.
  slot._itemPropBase->RemoveClickEvent();
}

// Cuts each group into triples and drops the remainder: 7 pieces give 6, with 0 and 3 as mains and
// 1, 2, 4, 5 as materials. So materials 2k and 2k+1 belong to main k, the order in which
// ShowOneTouch reads them back.
void EquipSynthesis::InitOneTouchCompoundData() {
  _curUpQualityEquip.clear();
  _curEquipMaterial.clear();
  for (const auto& [id, group] : EquipController::Instance().GetOneToThreeQualEquip()) {
    const size_t whole = group.size() / 3 * 3;
    for (size_t i = 0; i < whole; ++i) {
      (i % 3 == 0 ? _curUpQualityEquip : _curEquipMaterial).push_back(group[i]);
    }
  }
}

void EquipSynthesis::OnConflateClick() {
  if (_curUpQualityEquip.empty() || _curSelectedMaterailNum < _costNum) {
    return;
  }
  EquipSynthesis2Base::ShowView(false, _curUpQualityEquip, _curEquipMaterial, _curItemMaterial);
}

void EquipSynthesis::OnOneTouchClick() {
  InitOneTouchCompoundData();
  if (_curUpQualityEquip.empty()) {
    UITools::ShowWarningTip(KeyId::error_tips_equip_merge);
    ShowOneTouchButton();
    return;
  }
  // The grey button stands until the window's callback or AfterCompound works out again which one
  // applies.
  _view->_oneTouchConflate->SetActive(false);
  _view->_oneTouchConflateGray->SetActive(true);
  // Refused merges leave their triples, which the button offers again.
  EquipSynthesis2Base::ShowView(true, _curUpQualityEquip, _curEquipMaterial, {},
                                {this, &EquipSynthesis::ShowOneTouchButton});
}

// A merge can use up pieces that the lists still point to, so the whole choice is dropped rather
// than patched.
void EquipSynthesis::AfterCompound() {
  OnCancelClick();
}

}  // namespace velmarsk
