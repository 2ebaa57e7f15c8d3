/*
 * Fills the window from the piece and the flag in Para, and turns clicks into requests to
 * EquipController. The handlers leave the piece itself alone: after an upgrade the level event
 * reaches LevelUpdate, which redraws the level, the attribute and the price, and PlayAnim runs as
 * the accepted callback. A timer ends the light, and aniTimerId is 0 while none runs. Without the
 * flag the window is a plain preview and ignores level events.
 */
#include "Game/UI/Equip/EquipDetail.h"

#include <fmt/format.h>

#include "Core/Event/EventCenter.h"
#include "Core/Text/TextPlus.h"
#include "Core/Timer/TimerManager.h"
#include "Data/Rows/Equipment.h"
#include "Engine/Animation/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/QualityGroup.h"
#include "Game/Const/ResPath.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Equip/EquipController.h"
#include "Game/UI/Equip/ItemEquipBase.h"
#include "Game/UI/Equip/ItemEquipSkillBase.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

constexpr std::string_view kLevelKey = "equip_detail_01";
constexpr std::string_view kCannotPayKey = "error_tips_equip_level";
constexpr std::string_view kBuffIconPath = "Image/Buff/";

/// The amount, in red when it is short of the cost.
std::string HeldText(int64_t held, int64_t cost) {
  const std::string shown = UITools::GetResItemNumShow(held);
  // The full amounts are compared, not the shown texts; an amount equal to the cost is enough and
  // gets no colour.
  return held < cost ? fmt::format("<color=#ff0000>{}</color>", shown) : shown;
}

int64_t HeldMaterial(const EquipData& piece) {
  // Maxqual serves as an item id here: the item that upgrades of this part cost.
  return UserManager::Instance().GetItemAmount(piece.EquipPart().Maxqual);
}

}  // namespace

void EquipDetail::OnBase() {
  _view->_onFallbackClick = {this, &EquipDetail::OnFallbackClick};
  _view->_onEquipClick = {this, &EquipDetail::OnEquipClick};
  _view->_onRemoveClick = {this, &EquipDetail::OnRemoveClick};
  _view->_onupgradeClick = {this, &EquipDetail::OnUpgradeClick};
  _view->_onOneTouchUpgradeClick = {this, &EquipDetail::OnOneTouchUpgradeClick};
  _btnUpgrade = _view->_upgradeBtn->GetComponent<Button>();
  _btnOneTouchUpgrade = _view->_oneTouchBtn->GetComponent<Button>();
  // The light may be inactive at this point, so the search has to include inactive objects.
  _animator = _view->_effLevelUpLight->GetComponentInChildren<Animator>(Inactive::Include);
  _view->_skillCell->SetActive(false);
}

void EquipDetail::OnEnabled() {
  EventCenter::Instance().On<EquipPtr>(EventId::EQUIP_LEVEL_CHANGE, {this, &EquipDetail::LevelUpdate});
}

void EquipDetail::OnDisabled() {
  // Takes off the handler that OnEnabled added, and stops the timer so that CloseAnim does not run
  // on a disabled window.
  EventCenter::Instance().Off<EquipPtr>(EventId::EQUIP_LEVEL_CHANGE, {this, &EquipDetail::LevelUpdate});
  CleanTimer();
}

void EquipDetail::Close() {
  CleanTimer();
  UIManager::Instance().CloseUI(UIDataInfo::EquipDetail);
}

void EquipDetail::OnShow() {
  _data = _view->Para.Get<EquipPtr>(0);
  _offersActions = _view->Para.GetOptional<bool>(1).value_or(false);
  // Hides what only an owned piece may show; a preview returns early below and leaves it hidden.
  _view->_fallBackBtn->SetActive(false);
  _view->_upgrade->SetActive(false);
  _view->_effLevelUpLight->SetActive(false);

  const cfg::EquipMain& row = _data->EquipMain();
  const cfg::Item& item = _data->Item();
  _view->_textEquipName->SetText(item.Name);
  const cfg::CommonQuality& quality = Tables().TbCommonQuality.Require(QualityGroup::EquipmentSkill, row.Qual);
  _view->_infpText->SetText(quality.Name);
  _view->_infpText->SetColor(quality.Color);
  UITools::SetIconSprite(_view->_infpTitle, fmt::format("{}{}", ResPath::EquipIconPath, quality.ImgFrame));
  _view->_itemEquip->Init(_data, false);
  _view->_itemEquip->SetButtonCanClick(false);
  _view->_itemEquip->SetLevelActive(false);
  UITools::SetIconSprite(_view->_imageBuff, fmt::format("{}{}", kBuffIconPath, Tables().TbEffectBuff[row.Buff].Icon));
  ShowLevel();
  _view->_textEquipDesc->SetText(item.Desc);

  UITools::DestroyAllChildren(_view->_skillContent);
  for (const EquipSkill& skill : _data->EquipSkills) {
    // Skills with another Show value stay in EquipSkills but get no cell.
    if (skill.Skill->Show == 1) {
      const Ref<ItemEquipSkillBase> cell = Instantiate(_view->_skillCell, _view->_skillContent);
      cell->SetActive(true);
      cell->Init(skill);
    }
  }
  LayoutDriver::Rebuild(*_view->_skillContent);

  if (!_offersActions) {
    return;
  }
  // There is something to revert when the level is above 1 or the row has a fallback; a level 1
  // piece with an empty GetFallback gets no button.
  _view->_fallBackBtn->SetActive(_data->Level > 1 || !row.GetFallback.empty());
  _view->_upgrade->SetActive(true);
  ShowCap();
  const bool isWorn = EquipController::Instance().GetIsWearing(_data->UUID, row.Part);
  _view->_removeBtn->SetActive(isWorn);
  _view->_equipBtn->SetActive(!isWorn);
}

void EquipDetail::ShowLevel() {
  _view->_textLevel->SetText(kLevelKey, _data->Level, _data->EquipMain().Maxlevel);
  _view->_textBuff->SetText(std::to_string(_data->Att()));
}

void EquipDetail::ShowCap() {
  const bool atCap = _data->Level >= _data->EquipMain().Maxlevel;
  for (const Ref<GameObject> part : {_view->_price, _view->_upgradeBtn, _view->_oneTouchBtn}) {
    part->SetActive(!atCap);
  }
  _view->_textMaxLevel->SetActive(atCap);
  // At the cap the price is hidden, so its icon and texts are left as they are.
  if (!atCap) {
    UITools::SetIconSprite(_view->_itemIcon, Tables().TbItem[_data->EquipPart().Maxqual].Icon);
    UpdateUpgradeText();
  }
}

void EquipDetail::UpdateUpgradeText() {
  const cfg::EquipUpgrade& price = _data->EquipUpgrade();
  const int64_t material = HeldMaterial(*_data);
  const int64_t gold = UserManager::Instance().GoldCoins();
  _view->_itemCost->SetText(UITools::GetResItemNumShow(price.CostItem));
  _view->_itemHave->SetText(HeldText(material, price.CostItem));
  _view->_goldsHave->SetText(HeldText(gold, price.CostGold));
  _view->_goldsCost->SetText(UITools::GetResItemNumShow(price.CostGold));
  // A new amount can change the width of its text, so the object around it is laid out again.
  for (const Ref<Text> text : {_view->_itemHave, _view->_goldsHave}) {
    if (const Ref<GameObject> parent = text->Object().Parent()) {
      LayoutDriver::Rebuild(*parent);
    }
  }
}

void EquipDetail::LevelUpdate(const EquipPtr& piece) {
  // The event is raised for whichever piece changed, so those with another UUID are dropped.
  if (!piece || !_data || piece->UUID != _data->UUID || !_offersActions) {
    return;
  }
  _data = piece;
  _view->_fallBackBtn->SetActive(_data->Level > 1 || !_data->EquipMain().GetFallback.empty());
  ShowLevel();
  ShowCap();
}

bool EquipDetail::CanPayOneLevel() const {
  // The row of the current level holds the price of the next one: at level 3, CostItem and
  // CostGold of row 3 pay for level 4.
  const cfg::EquipUpgrade& price = _data->EquipUpgrade();
  return HeldMaterial(*_data) >= price.CostItem && UserManager::Instance().GoldCoins() >= price.CostGold;
}

void EquipDetail::OnUpgradeClick() {
  if (_data->Level >= _data->EquipMain().Maxlevel) {
    return;
  }
  if (!CanPayOneLevel()) {
    UITools::ShowWarningTip(kCannotPayKey);
    return;
  }
  // PlayAnim is the accepted callback, so the click alone plays no light.
  EquipController::Instance().UpgradeEquip(_data->UUID, 1, {this, &EquipDetail::PlayAnim});
}

// GetItem and GetGold are running totals, so the price of several levels is the difference between
// two rows. Take a piece at level 3 with GetGold 300, 700 and 1200 in rows 3, 4 and 5, enough
// material and 800 gold: level 4 costs 400 and fits, level 5 costs 900 and ends the loop, so the
// result is 1. Stopping at the first miss is right as long as the totals never fall from row to
// row.
int EquipDetail::AffordableLevels(const EquipData& piece) {
  const auto& upgrades = Tables().TBEquipUpgrade;
  const int level = piece.Level;
  const cfg::EquipUpgrade& spent = upgrades[level];
  const int64_t material = HeldMaterial(piece);
  const int64_t gold = UserManager::Instance().GoldCoins();
  int levels = 0;
  for (int target = level + 1; target <= piece.EquipMain().Maxlevel; ++target) {
    const cfg::EquipUpgrade& total = upgrades[target];
    if (material < int64_t{total.GetItem} - spent.GetItem || gold < int64_t{total.GetGold} - spent.GetGold) {
      break;
    }
    levels = target - level;
  }
  return levels;
}

void EquipDetail::OnOneTouchUpgradeClick() {
  if (_data->Level >= _data->EquipMain().Maxlevel) {
    return;
  }
  // All the levels go into one request, since the controller sends no second upgrade for a piece
  // that still waits for its reply.
  const int levels = AffordableLevels(*_data);
  if (levels == 0) {
    UITools::ShowWarningTip(kCannotPayKey);
    return;
  }
  EquipController::Instance().UpgradeEquip(_data->UUID, levels, {this, &EquipDetail::PlayAnim});
}

void EquipDetail::PlayAnim() {
  // Drops a timer that still runs, so that an earlier play cannot end this one too soon.
  CleanTimer();
  _view->_effLevelUpLight->SetActive(true);
  _btnUpgrade->interactable = false;
  _btnOneTouchUpgrade->interactable = false;
  // With no animator the delay is 0 seconds.
  const float seconds = _animator ? _animator->ClipLength() : 0.f;
  aniTimerId = TimerManager::Register(seconds, {this, &EquipDetail::CloseAnim});
}

void EquipDetail::CloseAnim() {
  // This timer has fired, so its id is forgotten and a later CleanTimer has nothing to clear.
  aniTimerId = 0;
  _view->_effLevelUpLight->SetActive(false);
  _btnUpgrade->interactable = true;
  _btnOneTouchUpgrade->interactable = true;
}

void EquipDetail::CleanTimer() {
  if (aniTimerId > 0) {
    TimerManager::ClearTimer(aniTimerId);
  }
  aniTimerId = 0;
}

void EquipDetail::OnEquipClick() {
  // The window closes without waiting for the reply; what is worn changes only when the server
  // answers.
  EquipController::Instance().WearEquip(_data->UUID);
  Close();
}

void EquipDetail::OnRemoveClick() {
  // The request names the part, not the piece, since a part holds at most one.
  EquipController::Instance().RemoveEquip(_data->EquipMain().Part);
  Close();
}

void EquipDetail::OnFallbackClick() {
  UIManager::Instance().OpenUI(UIDataInfo::EquipFallback, {_data});
  Close();
}

}  // namespace velmarsk
