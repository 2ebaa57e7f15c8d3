/*
 * Keeps the idle patrol in step with the server. A login fills in the state for one account. The
 * requests check that state, send one message of their kind at a time, and leave the changes to
 * the callback that takes the reply. An accepted reply updates the patrol or the counts, shows its
 * reward and then tells the windows. The login and the callbacks share the busy and counted flags,
 * so that a login in the middle of a request does not make one quick patrol count twice.
 */
#include "Game/UI/Hanging/HangingDataController.h"

#include "Core/Json/JsonTool.h"
#include "Core/Net/ISocketPack.h"
#include "Core/Net/NetManager.h"
#include "Core/Plugins/AdManager.h"
#include "Core/Storage/LocalStorage.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/Base/Guard.h"
#include "Engine/Base/Log.h"
#include "Game/Const/AdTypeId.h"
#include "Game/Const/ItemId.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Item/CommonRewardPopBase.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"
#include "Game/User/UserManager.h"

namespace velmarsk::UI::Hanging {
namespace {

constexpr int kAdQuickPatrols = 204;
constexpr int kQuickPatrolPrices = 205;
constexpr int kClaimCoolDown = 206;
constexpr int kRedDotMinutes = 801;

constexpr std::string_view kRedDotKey = "PatrolEarningChildren";
constexpr std::string_view kTooShortTip = "tips_patrol_01";
constexpr std::string_view kNoEnergyTip = "error_tips_ins_ap";

bool IsAccepted(const ISocketPack& pack) {
  // A pack without `s` is accepted, just like one whose `s` is 0.
  return pack.s.value_or(0) == 0;
}

/// The ad uses of the quick patrol that the login's "advertisements" count. A record that does not read is skipped.
int AdUses(const Json& advertisements) {
  int uses = 0;
  // Anything but an array counts as no ad used.
  if (!advertisements.is_array()) {
    return uses;
  }
  for (const Json& record : advertisements) {
    try {
      if (JsonTool::MemberOr<int>(record, "type") == HangingDataController::kQuickPatrolGift) {
        uses += JsonTool::MemberOr<int>(record, "frequency");
      }
    } catch (const Error& error) {
      Log::Warning("a login's advertisement record is skipped: {}", error.what());
    }
  }
  return uses;
}

Task<> MarkAfter(float seconds) {
  co_await Wait::Seconds(seconds);
  RedDotManager::Instance().MarkRedDot(std::string(kRedDotKey), true);
}

}  // namespace

void HangingDataController::OnInit(std::string_view loginData) {
  // Everything is read before anything changes.
  const Json data = JsonTool::DeserializeObject(loginData);
  const Json& idle = JsonTool::Member(data, "userIdle");
  // A null is let pass with a warning and the old state kept, while any other value that is no
  // object is an error.
  if (idle.is_null()) {
    Log::Warning("the login brings no userIdle, so the patrol stays as it was");
    return;
  }
  if (!idle.is_object()) {
    throw Error("the login's \"userIdle\" is no object");
  }
  const HangingInfo info = JsonTool::Read<HangingInfo>(idle);
  // With 3 ads allowed and 2 uses counted, 1 is left. The result can fall below 0 here and is
  // raised to 0 where it is used.
  const int adTimes = GameTool::GetDataConfig<int>(kAdQuickPatrols) - AdUses(JsonTool::Member(data, "advertisements"));
  const std::vector<int> prices =
      GameTool::ConvertStringTo1DArray1(GameTool::GetDataConfig<std::string>(kQuickPatrolPrices));

  // The login names its account before the player's data switches to it.
  const Json& account = JsonTool::Member(data, "gameUid");
  const std::string uid = account.is_string() ? account.get<std::string>() : UserManager::Instance().UID;
  const bool isSameAccount = Data && _uid == uid;
  // The length of the price list is the number on sale: with 3 prices and a `quickTimes` of 1, 2
  // are left.
  const int buyTimes = std::max(0, static_cast<int>(prices.size()) - info.quickTimes);
  // A quick patrol whose reply is still awaited when the game logs in again (after a lost line, say) is sent again,
  // and its reply counts it. When the login's count is already one lower, the server had it before the line broke.
  _isBuyCounted = isSameAccount && _isBuying && buyTimes < BuyTimes;
  // Say `ADTimes` is 2 and a request waits. A login that yields 1 has counted it, so the reply
  // leaves 1; a login that still yields 2 has not, so the reply lowers it to 1. The old counts are
  // needed for this, so it must come before they are overwritten.
  _isAdCounted = isSameAccount && _isWatching && std::max(0, adTimes) < ADTimes;

  Data = info;
  _uid = uid;
  ADTimes = std::max(0, adTimes);
  BuyTimes = buyTimes;
  Cost = prices.empty() ? 0 : prices.front();
}

bool HangingDataController::HasData() const {
  // The accounts are compared so that, after a change of player, the former player's patrol does
  // not pass for the new one's.
  return Data && _uid == UserManager::Instance().UID;
}

int64_t HangingDataController::PatrolSeconds() const {
  return HasData() ? std::max<int64_t>(0, TimerManager::TimeNow() - Data->lastReceiveTime) : 0;
}

std::optional<int64_t> HangingDataController::LastClaim() {
  const std::optional<int64_t> stored = LocalStorage::TryGet<int64_t>(LocalStorageId::CDTime, kPerUser);
  const int64_t now = TimerManager::TimeNow();
  if (stored && *stored > now) {
    Log::Warning("the last patrol claim is stored as {}, after the time now, {}; it is taken as now", *stored, now);
    LocalStorage::SetStorage(LocalStorageId::CDTime, now, kPerUser);
    return now;
  }
  return stored;
}

bool HangingDataController::Receive() {
  // Without the server's patrol there is none to speak of, so the tip shows then too.
  if (PatrolSeconds() < kLeastPatrol) {
    UITools::ShowWarningTip(kTooShortTip);
    return false;
  }
  if (!HasData() || _isReceiving) {
    return false;
  }
  const std::optional<int64_t> lastClaim = LastClaim();
  // With a cool-down of 60, a claim made 20 seconds ago refuses this one without a tip, and one
  // made 60 seconds ago lets it through. Without a stored claim there is no wait.
  if (lastClaim && TimerManager::TimeNow() - *lastClaim < GameTool::GetDataConfig<int>(kClaimCoolDown)) {
    return false;
  }
  // GetCallBack clears this before it looks at the answer, so a refused claim can be tried again.
  _isReceiving = true;
  NetManager::Instance().Send(RequestId::HANG_REWARD_GET, Json::object(), {this, &HangingDataController::GetCallBack});
  return true;
}

bool HangingDataController::BuyQuickPatrol() {
  if (UserManager::Instance().Energy() < Cost || BuyTimes <= 0) {
    UITools::ShowWarningTip(kNoEnergyTip);
    return false;
  }
  if (!HasData() || _isBuying) {
    return false;
  }
  _isBuying = true;
  NetManager::Instance().Send(RequestId::HANG_QUICK_REWARD_GET, Json::object(),
                              {this, &HangingDataController::CallBackPower});
  return true;
}

bool HangingDataController::WatchQuickPatrolAd() {
  if (!HasData() || ADTimes <= 0 || _isWatching) {
    return false;
  }
  // Nothing is sent or counted yet; the request goes out from the ad's callback.
  AdManager::Instance().ShowRewardedAd(AdTypeId::QuickPatrol, {this, &HangingDataController::RequestAdQuickPatrol});
  return true;
}

void HangingDataController::RequestAdQuickPatrol() {
  // Checked again, because the account, the count or a waiting request may have changed while the
  // ad ran.
  if (!HasData() || ADTimes <= 0 || _isWatching) {
    return;
  }
  _isWatching = true;
  NetManager::Instance().Send(RequestId::FREE_GIFT, {{"type", kQuickPatrolGift}},
                              {this, &HangingDataController::CallBackAD});
}

void HangingDataController::ShowReward(const Json& body) {
  const Json& levelExp = JsonTool::Member(body, "levelExp");
  if (levelExp.is_null()) {
    return;
  }
  const Json& reward = JsonTool::Member(body, "reward");
  std::vector<TItem> experience;
  // The experience joins the shown items only when the reply has an item list; the level and
  // experience below are taken either way.
  if (JsonTool::Member(reward, "items").is_array()) {
    experience.push_back({ItemId::Exp, JsonTool::MemberOr<int>(body, "exp")});
  }
  CommonRewardPopBase::ShowView(reward, experience);
  UserManager::Instance().SetServerLevelAndExp(JsonTool::RequiredMember<int>(levelExp, "level"),
                                               JsonTool::RequiredMember<int>(levelExp, "exp"));
}

void HangingDataController::GetCallBack(const ISocketPack& pack) {
  _isReceiving = false;
  if (!IsAccepted(pack)) {
    return;
  }
  const Json body = pack.Data();
  ShowReward(body);
  const Json& idle = JsonTool::Member(body, "userIdle");
  if (!idle.is_object()) {
    throw Error("the patrol claim's reply has no \"userIdle\" object");
  }
  // Read into a local first, so a patrol that does not read leaves `Data` and the stored claim
  // time as they were.
  const HangingInfo info = JsonTool::Read<HangingInfo>(idle);
  // This time starts the cool-down that Receive checks.
  LocalStorage::SetStorage(LocalStorageId::CDTime, TimerManager::TimeNow(), kPerUser);
  Data = info;
  RedDotManager::Instance().MarkRedDot(std::string(kRedDotKey), false);
  // The setting is in minutes: 30 would give a wait of 1800 seconds.
  RearmRedDot(static_cast<float>(GameTool::GetDataConfig<int>(kRedDotMinutes)) * 60);
  OnReceived();
}

void HangingDataController::CallBackPower(const ISocketPack& pack) {
  _isBuying = false;
  // Taken and reset ahead of the refusal check, so the mark cannot carry over to the next
  // purchase.
  const bool isCounted = std::exchange(_isBuyCounted, false);
  if (!IsAccepted(pack)) {
    return;  // A refused patrol is not counted, and costs nothing.
  }
  // When the login has counted this patrol already, lowering the count again would cost the player
  // one.
  BuyTimes = isCounted ? BuyTimes : std::max(0, BuyTimes - 1);
  UserManager& user = UserManager::Instance();
  user.UpdateEnergy(user.Energy() - Cost);
  // The counts stand, and the windows hear of them, even if the reward does not read.
  Guard("the quick patrol's reward", [&] { ShowReward(pack.Data()); });
  OnQuickPatrolled();
}

void HangingDataController::CallBackAD(const ISocketPack& pack) {
  _isWatching = false;
  const bool isCounted = std::exchange(_isAdCounted, false);
  // After a refusal the count stays and the windows are not told.
  if (!IsAccepted(pack)) {
    return;
  }
  ADTimes = isCounted ? ADTimes : std::max(0, ADTimes - 1);
  Guard("the quick patrol's reward", [&] { ShowReward(pack.Data()); });
  OnQuickPatrolled();
}

void HangingDataController::RearmRedDot(float seconds) {
  // Without this stop, the wait of an earlier claim could light the dot too soon after a new one.
  Routines::Stop(_rearm);
  _rearm = Routines::Start(this, MarkAfter(seconds));
}

}  // namespace velmarsk::UI::Hanging
