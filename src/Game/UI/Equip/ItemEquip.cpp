#include "Game/UI/Equip/ItemEquip.h"

#include <fmt/format.h>

#include "Core/Event/EventCenter.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Const/QualityGroup.h"
#include "Game/Const/ResPath.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Item/ItemPropBase.h"

namespace velmarsk {
namespace {

/// The qualities whose pieces wear the second look of the masks.
constexpr int kSecondMaskQualitiesConfig = 702;

}  // namespace

void ItemEquip::OnBase() {
  _view->_init = {this, &ItemEquip::Init};
}

// An icon filled on a hidden window wakes after its item cell, which has then shown the item in its own frame again.
void ItemEquip::OnAwake() {
  if (_view->Data()) {
    Init(_view->Data());
  }
}

void ItemEquip::OnEnabled() {
  EventCenter& events = EventCenter::Instance();
  events.On<EquipPtr>(EventId::EQUIP_LEVEL_CHANGE, {this, &ItemEquip::UpdateLevel});
  events.On<EquipPtr>(EventId::EQUIP_QUALITY_CHANGE, {this, &ItemEquip::UpdateQuality});
}

void ItemEquip::OnDisabled() {
  EventCenter& events = EventCenter::Instance();
  events.Off<EquipPtr>(EventId::EQUIP_LEVEL_CHANGE, {this, &ItemEquip::UpdateLevel});
  events.Off<EquipPtr>(EventId::EQUIP_QUALITY_CHANGE, {this, &ItemEquip::UpdateQuality});
}

void ItemEquip::Init(const EquipPtr& piece) {
  const int quality = piece->EquipMain().Qual;
  const std::vector<int> second =
      GameTool::ConvertStringTo1DArray1(GameTool::DataConfigText(kSecondMaskQualitiesConfig));
  const bool usesSecond = std::ranges::count(second, quality) > 0;
  for (const Ref<GameObject> look : {_view->_common2, _view->_lock2, _view->_tick2}) {
    look->SetActive(usesSecond);
  }
  for (const Ref<GameObject> look : {_view->_common1, _view->_lock1, _view->_tick1}) {
    look->SetActive(!usesSecond);
  }
  const cfg::CommonQuality& row = Tables().TbCommonQuality.Require(QualityGroup::Equipment, quality);
  _view->_itemPropBase->SetBg(UITools::GetIconSprite(fmt::format("{}{}", ResPath::CommonIconPath, row.ImgFrame)));
  const bool hasBadge = !row.ImgAdd.empty();
  _view->_bgAdd->Object().SetActive(hasBadge);
  if (hasBadge) {
    UITools::SetIconSprite(_view->_bgAdd, fmt::format("{}{}", ResPath::CommonIconPath, row.ImgAdd));
    _view->_textAdd->SetText(row.NumAdd);
  }
}

bool ItemEquip::IsShown(const EquipPtr& piece) const {
  return piece && _view->Data() && piece->UUID == _view->Data()->UUID;
}

void ItemEquip::UpdateLevel(const EquipPtr& piece) {
  if (IsShown(piece)) {
    _view->_textLevel->SetText(fmt::format("Lv.{}", piece->Level));
  }
}

// A merge or a lowered quality gives the piece another row, and with it another item and frame.
void ItemEquip::UpdateQuality(const EquipPtr& piece) {
  if (!IsShown(piece)) {
    return;
  }
  // The cell keeps the click that it was given.
  _view->_itemPropBase->OnUpdateView(piece->EquipMain().Itemid, 0);
  Init(piece);
}

}  // namespace velmarsk
