/*
 * Ties the battle screen to the running fight: events and FightManager's counters come in, and the
 * view gets finished values to show. OnBase binds the buttons, OnEnabled subscribes to the events
 * and OnDisabled gives up the same set, while OnStart puts the screen in its opening state. After
 * that the clock is polled once a second and the stick every frame; the counters, the level and
 * the boss bar follow events. Two flags keep a running flash from being started again.
 */
#include "Game/UI/BattleMain/BattleMain.h"

#include <cmath>

#include <fmt/format.h>

#include "Core/Event/EventCenter.h"
#include "Core/Plugins/TaTool.h"
#include "Core/Text/TextPlus.h"
#include "Core/Timer/TimerManager.h"
#include "Data/Rows/BattleLevels.h"
#include "Data/Rows/Chapters.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Joystick.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/UIDataInfo.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"
#include "Game/Joystick/VirtualInputManager.h"
#include "Game/Table/TableManager.h"
#include "Game/UI/BattleChest/BattlePauseHold.h"
#include "Game/UI/BattleMain/BattleWeaponSkillSimple.h"
#include "Game/UI/Tips/CommonTipsType.h"
#include "Game/UI/Widgets/ButtonFunPlus.h"

namespace velmarsk {
namespace {

constexpr int kSecondsPerMinute = 60;
/// The width of the battle screen's canvas.
constexpr float kCanvasWidth = 1920;

}  // namespace

void BattleMain::OnBase() {
  // The view calls these actions without testing them, so each gets a handler here; the debug
  // button's does nothing.
  _view->OnPauseClick = {this, &BattleMain::Pause};
  _view->OnClickButtonAdAction = {this, &BattleMain::OnClickButtonAd};
  _view->OnDebugClick = {this, [] {}};
}

void BattleMain::OnEnabled() {
  _view->SetOnUpdateAction({this, &BattleMain::OnUpdate});
  _view->SetOnUpdate1000MS({this, &BattleMain::OnUpdate1000ms});
  // Each On below needs its twin in OnDisabled, with the same event, payload type and handler. A
  // subscription added here alone would be left in place on disable and made again at the next
  // enable.
  EventCenter& events = EventCenter::Instance();
  events.On<int>(EventId::KillNumberUpdate, {this, &BattleMain::UpdateKillNumber});
  events.On<int>(EventId::GoldCoinUpdate, {this, &BattleMain::UpdateGoldCoin});
  events.On<int>(EventId::SkillCurrencyChanged, {this, &BattleMain::UpdateSkillCurrency});
  events.On(EventId::BATTLE_EXP_GAIN_CHANGE, {this, &BattleMain::UpdateExpBar});
  events.On(EventId::BATTLE_EXP_NEED_CHANGE, {this, &BattleMain::UpdateExpBar});
  events.On(EventId::BATTLE_LEVEL_NOW_CHANGE, {this, &BattleMain::UpdateLevel});
  events.On(EventId::BATTLE_EXP_ENOUGH, {this, &BattleMain::ShowSelectSkill});
  events.On<float>(EventId::BOSS_HP_UPDATE, {this, &BattleMain::OnBossHp});
  events.On<std::string>(EventId::BOSS_NAME_UPDATE, {this, &BattleMain::UpdateBossName});
  events.On<int>(EventId::BATTLE_EVENT_COMING, {this, &BattleMain::OnEventComing});
  events.On<std::vector<int>>(EventId::BATTLE_BOSS_START, {this, &BattleMain::OnBossStart});
  events.On(EventId::BATTLE_BOSS_EXIT, {this, &BattleMain::OnBossExit});
  events.On(EventId::BATTLE_ROUND_END, {this, &BattleMain::OnRoundEnd});
  events.On<WeaponList>(EventId::AddWeaponToSlot, {this, &BattleMain::OnAddWeapon});
  events.On<WeaponList>(EventId::RemoveWeaponFormSlot, {this, &BattleMain::OnRemoveWeapon});
}

void BattleMain::OnDisabled() {
  EventCenter& events = EventCenter::Instance();
  events.Off<int>(EventId::KillNumberUpdate, {this, &BattleMain::UpdateKillNumber});
  events.Off<int>(EventId::GoldCoinUpdate, {this, &BattleMain::UpdateGoldCoin});
  events.Off<int>(EventId::SkillCurrencyChanged, {this, &BattleMain::UpdateSkillCurrency});
  events.Off(EventId::BATTLE_EXP_GAIN_CHANGE, {this, &BattleMain::UpdateExpBar});
  events.Off(EventId::BATTLE_EXP_NEED_CHANGE, {this, &BattleMain::UpdateExpBar});
  events.Off(EventId::BATTLE_LEVEL_NOW_CHANGE, {this, &BattleMain::UpdateLevel});
  events.Off(EventId::BATTLE_EXP_ENOUGH, {this, &BattleMain::ShowSelectSkill});
  events.Off<float>(EventId::BOSS_HP_UPDATE, {this, &BattleMain::OnBossHp});
  events.Off<std::string>(EventId::BOSS_NAME_UPDATE, {this, &BattleMain::UpdateBossName});
  events.Off<int>(EventId::BATTLE_EVENT_COMING, {this, &BattleMain::OnEventComing});
  events.Off<std::vector<int>>(EventId::BATTLE_BOSS_START, {this, &BattleMain::OnBossStart});
  events.Off(EventId::BATTLE_BOSS_EXIT, {this, &BattleMain::OnBossExit});
  events.Off(EventId::BATTLE_ROUND_END, {this, &BattleMain::OnRoundEnd});
  events.Off<WeaponList>(EventId::AddWeaponToSlot, {this, &BattleMain::OnAddWeapon});
  events.Off<WeaponList>(EventId::RemoveWeaponFormSlot, {this, &BattleMain::OnRemoveWeapon});
  // An id of 0 means that no timer runs. A cleared timer does not reach OnFlashRoundEnd, so the
  // flag and the red edge are put back here; with the flag left set, FlashScreenRound would refuse
  // later calls.
  if (_flashRoundIngTimerId > 0) {
    TimerManager::ClearTimer(_flashRoundIngTimerId);
    _flashRoundIngTimerId = 0;
  }
  _isFlashRoundIng = false;
  _view->redVignetteImage->SetEnabled(false);
}

void BattleMain::OnStart() {
  RefreshTime();
  _gold = 0;
  _view->UpdateGoldCoin(0);
  _view->UpdateKillNumber(0);
  _view->UpdateSkillCurrencyNumber(0);
  UpdateLevel();
  // UpdateLevel has just filled the bar from the fight's totals, so the empty bar has to be set
  // after it.
  _view->SetExpBar(0, 1);
  _view->SetAdButton(false);
  RefreshRound();
  _view->joystick->SetMode(Joystick::Mode::Floating);
  RefreshTitle();
  BattleWeaponSkillSimple::RefreshWeaponUI(_view->weaponList);
  HookWeaponSlots();
  ShowWeaponRange(0);
}

void BattleMain::OnUpdate() {
  VirtualInputManager::Instance().SetStick(_view->joystick->Direction());
}

void BattleMain::OnUpdate1000ms() {
  RefreshTime();
}

void BattleMain::RefreshTime() {
  // 125 seconds gives 02:05. The minutes do not roll over into hours: 6000 seconds gives 100:00.
  const int seconds = FightManager::Instance().GetUseTime();
  _view->SetTimeText(fmt::format("{:02}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute));
}

void BattleMain::RefreshTitle() {
  const velmarsk::FightParam& param = FightManager::Instance().FightParam;
  // A challenge starts with no chapter row behind it, and shows no title.
  std::string key;
  // Diff tells which table TableId belongs to: PlayLevelMain for a normal fight,
  // PlayChallengeTalent for any other. A missing row is accepted in both cases.
  if (param.Diff == FightParam::kNormal) {
    if (const cfg::PlayLevelMain* chapter = Tables().TBPlayLevelMain.GetOrDefault(param.TableId)) {
      key = chapter->ChapterName;
    }
  } else if (const cfg::PlayChallengeTalent* hard = Tables().TBPlayChallengeTalent.GetOrDefault(param.TableId)) {
    key = hard->Title;
  }
  _view->textTitleName->SetText(key);
}

void BattleMain::HookWeaponSlots() {
  for (size_t i = 0; i < _view->weaponList.size(); ++i) {
    const Ref<BattleWeaponSkillSimpleBase>& cell = _view->weaponList[i];
    if (!cell) {
      continue;
    }
    const int slot = static_cast<int>(i) + 1;
    // The press captures the slot number, not the weapon, and looks the weapon up when it happens.
    // A weapon replaced later needs no new listener, and an empty slot or a missing role shows
    // nothing.
    const auto press = [slot]() {
      const std::shared_ptr<IRole> role = FightManager::Instance().GetMainRole();
      const std::shared_ptr<AbstractWeapon>* weapon = role ? role->GetWeaponMap().Find(slot) : nullptr;
      if (weapon && *weapon) {
        // The reach alone: ShowWeaponRange measures it from the role itself.
        FightManager::Instance().ShowWeaponRange(static_cast<int>((*weapon)->GetWeaponAttr()->WeaponRange));
      }
    };
    const auto release = []() { FightManager::Instance().ShowWeaponRange(0); };
    cell->Object().GetOrAddComponent<ButtonFunPlus>()->AddListener({this, press}, {this, release});
  }
}

void BattleMain::Pause() {
  UIManager::Instance().OpenUI(UIDataInfo::BattleCountPop);
  FightManager::Instance().PauseFight();
}

void BattleMain::ShowSelectSkill() {
  UIManager::Instance().OpenUI(UIDataInfo::BattleSelectSkill);
}

void BattleMain::UpdateLevel() {
  _view->UpdateLevel(FightManager::Instance().LevelNow());
  // The row to subtract depends on the level, so a new level needs the bar worked out again even
  // if no experience event follows.
  UpdateExpBar();
}

// With 130 gained, 200 needed and 100 in the previous level's row, the bar gets 30 of 100. Without
// a row for the level before, nothing is taken off and the totals are used as they are.
void BattleMain::UpdateExpBar() {
  const FightManager& fight = FightManager::Instance();
  float gain = static_cast<float>(fight.ExpGain());
  float need = static_cast<float>(fight.ExpNeed());
  // The table holds running totals: the bar shows the part of this level.
  if (const cfg::BattleLevelUp* previous = Tables().TbBattleLevelUp.GetOrDefault(fight.LevelNow() - 1)) {
    gain -= static_cast<float>(previous->NeedExp);
    need -= static_cast<float>(previous->NeedExp);
  }
  _view->SetExpBar(gain, need);
}

void BattleMain::UpdateKillNumber(int kills) {
  _view->UpdateKillNumber(kills);
}

// The event brings a gain, while the kill and currency events bring the number to show. Gains of 5
// and 7 make the text read 12; OnStart sets the sum back to 0.
void BattleMain::UpdateGoldCoin(int gain) {
  _gold += gain;
  _view->UpdateGoldCoin(_gold);
}

void BattleMain::UpdateSkillCurrency(int currency) {
  _view->UpdateSkillCurrencyNumber(currency);
}

void BattleMain::UpdateHpBar(float rate) {
  _view->SetHpBar(rate);
}

void BattleMain::UpdateBossName(const std::string& key) {
  _view->SetBossName(key);
}

void BattleMain::RefreshRound() {
  const FightManager& fight = FightManager::Instance();
  const int round = fight.GetRound();
  // This runs at the start and at each round end, and posts the round each time, so an extra call
  // just to redraw the text would post it again.
  TaTool::PostEventWithValue("BattleRound", {{"round", std::to_string(round)}});
  _view->roundText->SetTextArguments(round, fight.GetTotalRound());
}

void BattleMain::FlashScreen(float duration, float maxAlpha) {
  if (_isFlashing) {
    return;
  }
  _isFlashing = true;
  const Ref<Image> image = _view->shakeImage;
  image->SetEnabled(true);
  image->SetColor(kWhite.WithAlpha(0));
  // The yoyo runs the fade up and then back, so each way takes half the time: 0.4 seconds is 0.2
  // up and 0.2 down. The alpha was set to 0 first so that the fade starts from clear.
  Tween::Fade(image, maxAlpha, duration * 0.5f)
      .SetLoops(2, Tween::Loop::YoYo)
      .OwnedBy(this)
      .OnComplete({this, &BattleMain::OnFlashEnd});
}

void BattleMain::OnFlashEnd() {
  _view->shakeImage->SetEnabled(false);
  _isFlashing = false;
}

void BattleMain::FlashScreenRound(float duration) {
  if (_isFlashRoundIng) {
    return;
  }
  _isFlashRoundIng = true;
  _view->redVignetteImage->SetEnabled(true);
  // The id is kept so that OnDisabled can clear the timer before it ends.
  _flashRoundIngTimerId = TimerManager::Register(duration, {this, &BattleMain::OnFlashRoundEnd}, 1);
}

void BattleMain::OnFlashRoundEnd() {
  _view->redVignetteImage->SetEnabled(false);
  _isFlashRoundIng = false;
  _flashRoundIngTimerId = 0;
}

void BattleMain::ShowWeaponRange(int range) {
  const Ref<GameObject> indicator = _view->rangeIndicator;
  if (range == 0) {
    indicator->SetActive(false);
    return;
  }
  RectTransform& rect = indicator->GetRect();
  // Anchored to opposite corners, the indicator fills its parent and the offsets alone shape it.
  // With `right` left at 0, as without a main camera, it keeps the full width.
  rect.SetAnchors(Vec2(0), Vec2(1));
  float right = 0;
  const Ref<Camera> camera = Camera::Main();
  if (range < kWholeScreenRange && camera) {
    const Vec3 role = FightManager::Instance().GetRolePos();
    // The point lies `range` units to the right of the role. The formula below comes to x - 1920:
    // at x = 1440 `right` is -480, which pulls the right edge in by 480.
    const float x = camera->WorldToScreen(Vec2(role.x + static_cast<float>(range), 0)).x;
    right = (kCanvasWidth - x) / kCanvasWidth * -kCanvasWidth;
  }
  rect.SetOffsets(Vec2(0), Vec2(right, 0));
  indicator->SetActive(true);
}

void BattleMain::OnAddWeapon(const WeaponList& weapons) {
  for (const auto& weapon : weapons) {
    // PosNumber counts from 1. For 0 the index wraps round to a huge number, and with five cells
    // slot 6 gives index 5; the check below passes over both.
    const size_t index = static_cast<size_t>(weapon->PosNumber - 1);
    if (weapon->PosNumber >= 1 && index < _view->weaponList.size()) {
      if (const auto cell = _view->weaponList[index]->UILogic<BattleWeaponSkillSimple>()) {
        cell->Init(weapon->PosNumber, weapon);
      }
    }
  }
}

void BattleMain::OnRemoveWeapon(const WeaponList& weapons) {
  for (const auto& weapon : weapons) {
    const size_t index = static_cast<size_t>(weapon->PosNumber - 1);
    if (weapon->PosNumber >= 1 && index < _view->weaponList.size()) {
      if (const auto cell = _view->weaponList[index]->UILogic<BattleWeaponSkillSimple>()) {
        // A null weapon sends Init to InitDefault, which hides the cell.
        cell->Init(weapon->PosNumber, nullptr);
      }
    }
  }
}

void BattleMain::OnClickButtonAd() {
  FightManager::Instance().PauseFight();
  UIManager::Instance().OpenUI(
      UIDataInfo::CommonTipsPop,
      {CommonTipsType::Ad, std::string("tips_ad_title_2"), std::string("tips_ad_desc_2"), std::string("btn_cancel"),
       std::string(), Action(this, &BattleMain::OnAdDialogCancel), Action(this, &BattleMain::OnAdDialogConfirm)});
}

void BattleMain::OnAdDialogCancel() {
  // Another battle window may have opened over the dialog; it keeps the pause.
  BattlePauseHold::Release(nullptr);
}

void BattleMain::OnAdDialogConfirm() {
  BattlePauseHold::Release(nullptr);
  _view->SetAdButton(false);
}

}  // namespace velmarsk
