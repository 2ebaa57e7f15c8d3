/*
 * Drives the choice of battle skills at a level-up. Showing the window pauses the fight, asks the
 * FightManager for offers and fills the cards; taps on cards and toggles come back as events and
 * are traced to a position. That position is the shared key: card, toggle and offer at one index
 * belong together, so a change to one must reach the others. Taking a skill, taking them all or
 * pressing start ends in ContinueGame, which closes the window, gains the level and releases the
 * hold.
 */
#include "Game/UI/SkillChoice/BattleSelectSkill.h"

#include "Core/Event/EventCenter.h"
#include "Core/Load/LoadManager.h"
#include "Core/Plugins/AdManager.h"
#include "Engine/Scene/Template.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/AdTypeId.h"
#include "Game/Const/KeyId.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Systems/SkillChoiceSystem.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/BattleChest/BattlePauseHold.h"
#include "Game/UI/BattleMain/BattleWeaponSkill.h"
#include "Game/UI/SkillChoice/ItemBattleSkill.h"
#include "Game/UI/SkillChoice/ItemLockButton.h"

namespace velmarsk {
namespace {

using UI::Battle::ItemBattleSkill;
using OptionList = std::vector<std::shared_ptr<BattleSkillChoiceOption>>;

constexpr std::string_view kWeaponCell = "Prefab/UI/Item/BattleWeaponSkill";

/// Gives the role every offer, taken ones too, and continues. It is what an ad paid for, so it needs only the battle.
void TakeAllOffers(const OptionList& options) {
  const std::shared_ptr<IRole> role = FightManager::Instance().GetMainRole();
  if (!role) {
    UITools::ShowWarningTip(KeyId::error_tips_buy_skill);
  } else {
    for (const std::shared_ptr<BattleSkillChoiceOption>& option : options) {
      const cfg::BattleSkillNew& row = Tables().TbBattleSkillNew[option->Id()];
      // An offer the role refuses stays unsold and sends no event, and the loop goes on to the
      // next one.
      if (role->AddBattleSkill(row)) {
        option->IsSold = true;
        EventCenter::Instance().Emit<cfg::BattleSkillNew>(EventId::SelectSkillFinish, row);
      }
    }
  }
  // A window closed meanwhile has already gained its level.
  if (UIManager::Instance().IsOpen(UIDataInfo::BattleSelectSkill)) {
    BattleSelectSkill::ContinueGame();
  }
}

}  // namespace

void BattleSelectSkill::OnBase() {
  _view->OnRefreshClick = {this, &BattleSelectSkill::OnRefreshClick};
  _view->OnADRefreshClickAction = {this, &BattleSelectSkill::OnAdRefreshClick};
  _view->OnAdAddAllClickAction = {this, &BattleSelectSkill::OnAdAddAllClick};
  _view->OnAutoCraftClickAction = {this, &BattleSelectSkill::OnAutoCraftClick};
  _view->OnStartClickAction = {this, &BattleSelectSkill::OnStartClick};
  _view->onDmgRankClick = {this, &BattleSelectSkill::OnDmgRankClick};
  _view->OnAttPopClickAction = {this, &BattleSelectSkill::OnAttPopClick};
  // The window opens without cards or toggles: a fill shows the card and the toggle of each offer it fills, and a place
  // without an offer keeps nothing to take or lock. The window stands on the screen before it is shown, for as long as
  // the game's time is held, and a card tapped then would hold no skill.
  for (const Ref<GameObject>& card : _view->OptionSkillObj) {
    card->SetActive(false);
  }
  for (const Ref<ItemLockButtonBase>& lock : _view->LockButtons) {
    lock->SetActive(false);
  }
}

void BattleSelectSkill::OnEnabled() {
  // These events are broadcast, so the handlers first check that the sender belongs to this
  // window. OnDisabled must take off the same pairs.
  EventCenter& events = EventCenter::Instance();
  events.On<ItemBattleSkill*>(EventId::SelectSkill, {this, &BattleSelectSkill::OnSelectSkill});
  events.On<ItemLockButton*>(EventId::SKILL_LOCK, {this, &BattleSelectSkill::OnLockClick});
}

void BattleSelectSkill::OnDisabled() {
  EventCenter& events = EventCenter::Instance();
  events.Off<ItemBattleSkill*>(EventId::SelectSkill, {this, &BattleSelectSkill::OnSelectSkill});
  events.Off<ItemLockButton*>(EventId::SKILL_LOCK, {this, &BattleSelectSkill::OnLockClick});
}

void BattleSelectSkill::OnShow() {
  FightManager& fight = FightManager::Instance();
  fight.PauseFight();
  // The first fill is unconditional, since OnBase has left the cards hidden and a count of 0 would
  // otherwise keep them so.
  SetOptionSkillUI(true);
  SetOwnWeaponSkillUI();
  const bool spent = fight.GetAllSkillAdSuc();
  _view->ADButtonGetAllGray->SetActive(spent);
  _view->ADButtonGetAll->SetActive(!spent);
}

bool BattleSelectSkill::SetOptionSkillUI(bool isInit) {
  int refreshNum = 0;
  // The list is replaced even when nothing was due, while the cards are then left untouched. The
  // false result lets OnRefreshClick warn the player instead.
  _options = FightManager::Instance().RefreshCanSelectSkillOptions(refreshNum);
  if (!isInit && refreshNum == 0) {
    return false;
  }
  SetOptionSkillUI(_options);
  return true;
}

void BattleSelectSkill::SetOptionSkillUI(const OptionList& options) {
  // Hiding all cards first covers a shorter list: with 2 offers and 3 cards, the third card stays
  // hidden.
  for (const Ref<GameObject>& card : _view->OptionSkillObj) {
    card->SetActive(false);
  }
  for (size_t i = 0; i < options.size() && i < _view->OptionSkillObj.size(); ++i) {
    const Ref<ItemBattleSkill> card = CardAt(i);
    if (!card) {
      continue;
    }
    const BattleSkillChoiceOption& option = *options[i];
    // The offers have no price here; with price and currency both 0 the card's price text takes
    // its normal colour, not red.
    card->Init(option.Id(), false, false, 0, 0, option.IsLock, option.IsSold);
    _view->OptionSkillObj[i]->SetActive(true);
    if (i < _view->LockButtons.size()) {
      if (const Ref<ItemLockButton> lock = _view->LockButtons[i]->UILogic<ItemLockButton>()) {
        lock->UpdateLockState(option.IsLock);
        lock->SetActive(!option.IsSold);
      }
    }
  }
}

void BattleSelectSkill::SetOwnWeaponSkillUI() {
  const std::shared_ptr<IRole> role = FightManager::Instance().GetMainRole();
  if (!role) {
    return;
  }
  for (const auto& [slot, weapon] : role->GetWeaponMap()) {
    const Ref<GameObject> cell = Instantiate(LoadManager::Instance().Load<Template>(kWeaponCell, kCached));
    if (const Ref<BattleWeaponSkill> logic =
            cell->GetComponent<BattleWeaponSkillBase>()->UILogic<BattleWeaponSkill>()) {
      logic->Init(weapon);
    }
    // The map's key serves as the slot number, which AddItemSkillChoice counts from 1.
    _view->AddItemSkillChoice(slot, cell);
  }
}

void BattleSelectSkill::OnSelectSkill(ItemBattleSkill* card) {
  const int position = PositionOf(card);
  if (position < 0) {
    return;
  }
  const cfg::BattleSkillNew& row = Tables().TbBattleSkillNew[card->SkillId];
  const std::shared_ptr<IRole> role = FightManager::Instance().GetMainRole();
  // The role must accept the skill before anything is marked, so a refusal leaves the card on
  // offer and the window open.
  if (!role || !role->AddBattleSkill(row)) {
    UITools::ShowWarningTip(KeyId::error_tips_buy_skill);
    return;
  }
  // The card is marked sold before the unlock, because UnlockAllSkill reads IsSold to decide which
  // toggles stay visible. The offer at the same position is marked too, so that the next fill
  // agrees with the card.
  card->MackSold(true);
  FightManager::Instance().MackSoldSkillOptionAt(position);
  UnlockAllSkill();
  EventCenter::Instance().Emit<cfg::BattleSkillNew>(EventId::SelectSkillFinish, row);
  ContinueGame();
}

void BattleSelectSkill::OnLockClick(ItemLockButton* button) {
  // The event brings the toggle's logic object, while the list holds views, so each view's logic
  // is compared by address.
  const auto found = std::ranges::find_if(_view->LockButtons, [&](const Ref<ItemLockButtonBase>& lock) {
    return lock && lock->UILogic<ItemLockButton>().Get() == button;
  });
  if (found == _view->LockButtons.end()) {
    return;
  }
  const size_t position = found - _view->LockButtons.begin();
  const Ref<ItemBattleSkill> card = CardAt(position);
  if (!card || card->IsSold) {
    return;
  }
  // By now the toggle holds its new state; the card and the stored offer copy it.
  card->UpdateLockState(button->IsLock);
  FightManager::Instance().SetSkillOptionLockAt(static_cast<int>(position), button->IsLock);
}

void BattleSelectSkill::UnlockAllSkill() {
  for (size_t i = 0; i < _view->LockButtons.size(); ++i) {
    const Ref<ItemBattleSkill> card = CardAt(i);
    if (card) {
      card->UpdateLockState(false);
    }
    if (const Ref<ItemLockButton> lock = _view->LockButtons[i]->UILogic<ItemLockButton>()) {
      lock->UpdateLockState(false);
      // A toggle shows only beside a card that can still be taken.
      lock->SetActive(card && !card->IsSold);
    }
  }
  FightManager::Instance().UnlockAllSkillOption();
}

void BattleSelectSkill::AddAllOptionSkill() {
  TakeAllOffers(_options);
}

// Static, so that the take-all can finish without holding on to a window. Each call gains a level,
// so a path that may run after the window has closed must check IsOpen first, as TakeAllOffers
// does.
void BattleSelectSkill::ContinueGame() {
  UIManager::Instance().CloseUI(UIDataInfo::BattleSelectSkill);
  FightManager::Instance().LevelUp();
  BattlePauseHold::Release(UIDataInfo::BattleSelectSkill);
}

void BattleSelectSkill::OnRefreshClick() {
  if (!SetOptionSkillUI(false)) {
    UITools::ShowWarningTip(KeyId::error_tips_lockskill);
  }
}

void BattleSelectSkill::OnAdRefreshClick() {
  // The callback is tied to this window because it touches the cards and the button. The button
  // goes only when the callback runs, so until then it can be pressed again.
  AdManager::Instance().ShowRewardedAd(AdTypeId::BattleRefreshSkill, {this, [this] {
                                                                        SetOptionSkillUI(false);
                                                                        _view->ADButton->SetActive(false);
                                                                      }});
}

void BattleSelectSkill::OnAdAddAllClick() {
  // With no offers there is nothing for an ad to pay out, so the window just continues.
  if (_options.empty()) {
    ContinueGame();
    return;
  }
  // OnShow chooses between these two buttons only when the window is shown, so the swap is made by
  // hand here.
  _view->ADButtonGetAll->SetActive(false);
  _view->ADButtonGetAllGray->SetActive(true);
  FightManager& fight = FightManager::Instance();
  fight.SetAllSkillAdSuc();
  // The ad pays out to the battle: its offers stay the system's, whatever becomes of this window.
  AdManager::Instance().ShowRewardedAd(AdTypeId::BattleAddAllSkill,
                                       {fight.SkillChoiceLife(), [options = _options] { TakeAllOffers(options); }});
}

void BattleSelectSkill::OnStartClick() {
  ContinueGame();
}

void BattleSelectSkill::OnDmgRankClick() {
  UIManager::Instance().OpenUI(UIDataInfo::BattleCountPop);
}

void BattleSelectSkill::OnAttPopClick() {
  UIManager::Instance().OpenUI(UIDataInfo::BattleAttPop);
}

// Gives an empty reference when the index is out of range, the place is unset or the object has no
// card view, so callers test the result instead of the index.
Ref<ItemBattleSkill> BattleSelectSkill::CardAt(size_t index) const {
  if (index >= _view->OptionSkillObj.size() || !_view->OptionSkillObj[index]) {
    return {};
  }
  const Ref<ItemBattleSkillBase> view = _view->OptionSkillObj[index]->GetComponent<ItemBattleSkillBase>();
  return view ? view->UILogic<ItemBattleSkill>() : Ref<ItemBattleSkill>{};
}

int BattleSelectSkill::PositionOf(const ItemBattleSkill* card) const {
  for (size_t i = 0; i < _view->OptionSkillObj.size(); ++i) {
    if (CardAt(i).Get() == card) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace velmarsk
