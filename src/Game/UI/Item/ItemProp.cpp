/*
 * Turns an item id into the look of a cell and handles its taps. OnBase hooks this logic into the
 * view, whose OnUpdateView then ends in UpdateView here; that finds the table row, sets texts,
 * frame and icon, and adds what only items have, such as a pack's preview or an equipment's badge.
 * A tap runs the view's click action if there is one, else ShowItemDesc. While enabled, the cell
 * also follows the player's stock if its window asked for that.
 */
#include "Game/UI/Item/ItemProp.h"

#include "Core/Event/EventCenter.h"
#include "Core/Text/LocalManager.h"
#include "Engine/UI/Image.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/QualityGroup.h"
#include "Game/Const/ResPath.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Equip/EquipData.h"
#include "Game/UI/Item/CommonItemBubble.h"
#include "Game/UI/Item/ItemLook.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

constexpr int kEquipmentType = 106;
constexpr int kFirstEquipmentId = 1060001;
constexpr int kLastEquipmentId = 1069999;
constexpr int kSecondMarkTypesConfig = 701;

}  // namespace

void ItemProp::OnBase() {
  _view->_onButtonClick = {this, &ItemProp::ShowItemDesc};
  _view->_onUpdateView = {this, &ItemProp::UpdateView};
}

void ItemProp::OnAwake() {
  if (_view->ItemId == 0) {
    return;
  }
  // The cell was filled on a hidden page, before it had a logic.
  const Action windowsOwn = _view->_btnCallback;
  // Calls UpdateView and not OnUpdateView, which would take off the marks that the window may have
  // set meanwhile. For a pack it replaces the click action, so the window's own is put back
  // afterwards.
  UpdateView(_view->ItemId, static_cast<int>(_view->Count()));
  if (windowsOwn) {
    _view->SetClickEvent(windowsOwn);
  }
}

void ItemProp::OnEnabled() {
  EventCenter::Instance().On<int>(EventId::ITEM_CHANGE, {this, &ItemProp::OnItemChange});
}

void ItemProp::OnDisabled() {
  EventCenter::Instance().Off<int>(EventId::ITEM_CHANGE, {this, &ItemProp::OnItemChange});
}

void ItemProp::UpdateView(int itemId, int count) {
  _view->ItemId = itemId;
  _view->SetCount(count);
  // Drops the preview that an earlier pack left on this cell, while a window's own action stays.
  _view->_btnCallback -= {this, &ItemProp::PreviewPack};

  const std::optional<ItemLook> look = ItemLook::Find(itemId);
  const bool wasSkipped = std::exchange(_isSkipped, !look);
  // Touches the visibility only when this id or the one before had no row, so a cell that its
  // window has hidden stays hidden on a normal update.
  if (_isSkipped || wasSkipped) {
    _view->SetActive(!_isSkipped);
  }
  if (!look) {
    return;
  }
  _name = LocalManager::GetText(look->Name);
  _desc = LocalManager::GetText(look->Desc);
  _view->SetBg(UITools::GetPropQualitySprite(look->Quality));
  _view->SetIcon(UITools::GetIconSprite(look->Icon));
  if (itemId > ItemLook::kLastResourceId) {
    ShowItem(Tables().TbItem[itemId]);
  }
}

void ItemProp::ShowItem(const cfg::Item& item) {
  if (item.BagUse == 1) {
    _view->SetClickEvent({this, &ItemProp::PreviewPack});
  }
  if (item.Type == kEquipmentType) {
    ShowEquipment(item);
  }
  // The item types with the second looks come as a list of numbers from a config text.
  const std::vector<int> types = GameTool::ConvertStringTo1DArray1(GameTool::DataConfigText(kSecondMarkTypesConfig));
  _view->UseSecondMarks(std::ranges::count(types, item.Type) > 0);
}

void ItemProp::ShowEquipment(const cfg::Item& item) {
  // For equipment, Para1 holds the id of its row in TBEquipMain.
  const cfg::EquipMain& equip = Tables().TBEquipMain[GameTool::ParseInt(item.Para1)];
  const cfg::CommonQuality& quality = Tables().TbCommonQuality.Require(QualityGroup::Item, item.Quality);
  _view->SetCountTextActive(false);
  _view->ImageS->SetActive(equip.Sequip == 1);
  _view->PositionBg->SetActive(true);
  UITools::SetIconSprite(_view->PositionBg->GetComponent<Image>(),
                         fmt::format("{}{}", ResPath::CommonIconPath, quality.ImgEquip));
  UITools::SetIconSprite(_view->PositionLogo,
                         fmt::format("{}{}", ResPath::EquipIconPath, Tables().TBEquipPart[equip.Part].Image));
}

void ItemProp::PreviewPack() {
  constexpr bool kIsOpenInBag = false;
  UIManager::Instance().OpenUI(UIDataInfo::CommonPackUse, {_view->ItemId, kIsOpenInBag});
}

void ItemProp::ShowItemDesc() {
  // Both are empty until a row has been found.
  if (_name.empty() || _desc.empty()) {
    return;
  }
  if (_view->ItemId >= kFirstEquipmentId && _view->ItemId <= kLastEquipmentId) {
    constexpr bool kOffersActions = false;
    const EquipPtr preview =
        std::make_shared<EquipData>(TUserEquip{.equipUUID = "", .equipId = _view->ItemId, .lv = 1});
    UIManager::Instance().OpenUI(UIDataInfo::EquipDetail, {preview, kOffersActions});
  } else {
    ToggleTooltip();
  }
}

void ItemProp::ToggleTooltip() {
  SharedItemBubble& shared = CommonItemBubbleBase::Shared();
  if (!shared.PropBase || !shared.PropRect) {
    return;
  }
  const GameObject& icon = _view->Icon->Object();
  // Half the icon's height in world units: a size of 100 at a scale of 0.5 gives 25.
  const float halfHeight = icon.GetRect().Size().y / 2 * icon.WorldScale().y;
  shared.Current = _view->Object();
  shared.PropBase->Init(_name, _desc);
  shared.PropBase->SetActive(!shared.PropBase->Active());
  shared.PropBase->PointAt(_view->Position() + Vec3(0, halfHeight, 0));
}

void ItemProp::OnItemChange(int itemId) {
  if (!_view->IsUpdateItemAmount || itemId != _view->ItemId) {
    return;
  }
  // The event brings only the id, so the new amount is read from the player's data.
  const int64_t amount = UserManager::Instance().GetResOrItemAmount(itemId);
  _view->SetCount(amount);
  if (amount <= 0) {
    _view->SetActive(false);
  }
}

}  // namespace velmarsk
