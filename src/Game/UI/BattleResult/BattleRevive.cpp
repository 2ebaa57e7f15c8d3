/*
 * Runs the offer to revive the dead role while the fight is paused. A coin or a rewarded ad leads
 * to a server request, and both replies meet in Revive, which brings the role back and closes the
 * window; Close takes the other way, to a lost result. The flags _waiting and _adOnScreen are
 * shared by both ways and keep a second request from starting while one is under way.
 */
#include "Game/UI/BattleResult/BattleRevive.h"

#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Core/Plugins/AdManager.h"
#include "Engine/Services/DeviceServices.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/AdTypeId.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/FightManager.h"
#include "Game/Tools/UITools.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

constexpr int kFreeGiftRevive = 5;

}  // namespace

void BattleReviveBase::SetRemainTime(float value) {
  _remainTime = value;
  // The clock starts at 10 and reaches 0 on the tenth tick without a call. The next tick asks for
  // -1, which is held at 0 and calls OnDeadLine, and so does each tick after it, so a handler must
  // bear repeated calls.
  if (_remainTime < 0) {
    _remainTime = 0;
    OnDeadLine();
  }
  _remainTimeText->SetText(std::to_string(TruncateToInt(_remainTime)));
}

void BattleReviveBase::OnShow() {
  const int coins = UserManager::Instance().ReviveCoins();
  if (coins <= 0) {
    _buyBtn->interactable = false;
  }
  _reviveCoinNumText->SetText(fmt::format("{}/1", coins));
  BaseUI::OnShow();
}

void BattleRevive::OnBase() {
  _view->SetRemainTime(kSeconds);
  _view->OnDeadLine = {this, &BattleRevive::DeadLine};
  _view->OnBuyClick = {this, &BattleRevive::Buy};
  _view->OnADClick = {this, &BattleRevive::WatchAD};
}

void BattleRevive::OnEnabled() {
  _view->SetOnUpdate1000MS({this, &BattleRevive::OnUpdate1000ms});
}

void BattleRevive::OnStart() {
  FightManager::Instance().PauseFight();
}

void BattleRevive::OnUpdate1000ms() {
  _view->SetRemainTime(_view->RemainTime() - 1);
}

void BattleRevive::Buy() {
  // The coins are checked here too, so the rule does not rest on the disabled button alone.
  if (_waiting || _adOnScreen || UserManager::Instance().ReviveCoins() <= 0) {
    return;
  }
  _waiting = true;
  NetManager::Instance().Send(RequestId::REVIVE, Json::object(), {this, &BattleRevive::OnBuyReply});
}

void BattleRevive::WatchAD() {
  if (_waiting || _adOnScreen) {
    return;
  }
  AdManager& ads = AdManager::Instance();
  // An ad-free player is granted at once; otherwise only a loaded ad goes on screen, and it ends with "hidden"
  // whether it was watched or not.
  if (ads.IsAdRewardedLoaded()) {
    // Set and subscribed before the ad is shown, so that an early failure event is not missed.
    _adOnScreen = true;
    AdEvents& events = DeviceServices::Instance().ads->Events(AdKind::Rewarded);
    events.hidden += {this, &BattleRevive::OnAdGone};
    events.failedToDisplay += {this, &BattleRevive::OnAdGone};
  }
  ads.ShowRewardedAd(AdTypeId::BattleRevive, {this, &BattleRevive::SendByAd});
}

void BattleRevive::OnAdGone(const AdInfo& /*ad*/) {
  _adOnScreen = false;
  AdEvents& events = DeviceServices::Instance().ads->Events(AdKind::Rewarded);
  // Both handlers come off whichever event arrived, so the next ad subscribes afresh.
  events.hidden -= {this, &BattleRevive::OnAdGone};
  events.failedToDisplay -= {this, &BattleRevive::OnAdGone};
}

void BattleRevive::SendByAd() {
  // The reward may come before the "hidden" event; from here _waiting takes over blocking the
  // buttons.
  _adOnScreen = false;
  if (_waiting) {
    return;
  }
  _waiting = true;
  NetManager::Instance().Send(RequestId::FREE_GIFT, {{"type", kFreeGiftRevive}}, {this, &BattleRevive::OnAdReply});
}

void BattleRevive::OnBuyReply(const ISocketPack& pack) {
  _waiting = false;
  try {
    Revive(pack);
  } catch (const std::exception&) {
    // The role stays dead, and the player may try again or give up.
  }
}

void BattleRevive::OnAdReply(const ISocketPack& pack) {
  // Cleared before the reply is read, so a bad one leaves the buttons usable.
  _waiting = false;
  try {
    Revive(pack);
  } catch (const std::exception&) {
    UITools::ShowDataErrorTip();
  }
}

void BattleRevive::Revive(const ISocketPack& pack) {
  const Json data = pack.DataText().empty() ? Json::object() : Json::parse(pack.DataText());
  // An empty reply became an empty object and fails here as well. The check stands before the
  // fight is touched, so a bad reply changes nothing and leaves the window open.
  JsonTool::RequiredMember<int>(data, "reviveAliensNum");  // Throws unless the count is there.
  FightManager& fight = FightManager::Instance();
  fight.CallBack(pack);
  fight.RevivalRole();
  UIManager::Instance().CloseUI(UIDataInfo::BattleRevive);
}

void BattleRevive::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::BattleRevive);
  FightManager& fight = FightManager::Instance();
  // The role may be gone already; the lost result opens either way.
  if (const std::shared_ptr<IRole> role = fight.GetMainRole()) {
    role->ExecuteKill(false);
  }
  UIManager::Instance().OpenUI(UIDataInfo::BattleCleared, {false});
}

}  // namespace velmarsk
