#include "Game/Fight/FightManager.h"

#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Engine/Base/Routines.h"
#include "Game/Data/ServerDataDefine.h"
#include "Game/Fight/Systems/DropElementSystem.h"
#include "Game/Fight/Systems/NotificationSystem.h"
#include "Game/Fight/Systems/StatisticsSystem.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

constexpr float kReviveDelay = 0.5f;
constexpr int kGoldChallengeTries = 901;

}  // namespace

FightManager::FightManager() = default;
FightManager::~FightManager() = default;

void FightManager::CreateSystems() {
  _statisticsSystem = std::make_unique<StatisticsSystem>(*this);
  _notificationSystem = std::make_unique<NotificationSystem>(*this);
  _dropElementSystem = std::make_unique<DropElementSystem>(*this);
}

void FightManager::PauseFight() {
  if (!IsPause) {
    IsPause = true;
    EventCenter::Instance().Emit<bool>(EventId::PAUSE_BEHAVIOUR_EVENT, true);
  }
}

void FightManager::ResumeFight() {
  if (IsPause) {
    IsPause = false;
    EventCenter::Instance().Emit<bool>(EventId::PAUSE_BEHAVIOUR_EVENT, false);
  }
}

void FightManager::RevivalRole() {
  Routines::Start(this, RevivalRoleComplete());
}

Task<> FightManager::RevivalRoleComplete() {
  co_await Wait::Seconds(kReviveDelay);
  EventCenter::Instance().Emit(EventId::RevivalRole);
  ResumeFight();
  IsDied = false;
}

void FightManager::CallBack(const ISocketPack& pack) {
  try {
    ReviveAliensCount = JsonTool::Read<int>(JsonTool::Member(pack.Data(), "reviveAliensNum"));
  } catch (const std::exception&) {
    ReviveAliensCount = 0;
  }
}

void FightManager::BattleMainLevelGet() {
  NetManager& net = NetManager::Instance();
  net.Send(RequestId::BATTLE_MAIN_LEVEL_GET, {{"battleType", kMainLevelBattle}},
           {this, &FightManager::OnMainLevelReply});
  net.Send(RequestId::BATTLE_MAIN_LEVEL_GET, {{"battleType", kGoldBattle}}, {this, &FightManager::OnGoldLevelReply});
}

void FightManager::OnMainLevelReply(const ISocketPack& pack) {
  const auto reply = JsonTool::Read<TBattleLevelMainGet>(pack.Data());
  if (!reply.battleLevelMain) {
    throw Error("the chapter reply has no \"battleLevelMain\"");
  }
  UserManager& user = UserManager::Instance();
  user.SetChapter(reply.battleLevelMain->battleId);
  user.ChapterRewardReceived = reply.battleLevelMain->levelReward;
  EventCenter::Instance().Emit(EventId::BATTLE_MAIN_LEVEL_SELECTED);
}

void FightManager::OnGoldLevelReply(const ISocketPack& pack) {
  // "battleGold" is JSON text of an object, or the object itself.
  Json gold = JsonTool::Member(pack.Data(), "battleGold");
  if (gold.is_string()) {
    gold = Json::parse(gold.get<std::string>());
  }
  const int used = JsonTool::Read<int>(JsonTool::Member(gold, "num"));
  UserManager::Instance().GoldChallengeTimes = GameTool::GetDataConfig<int>(kGoldChallengeTries) - used;
}

int FightManager::IncrTime() {
  if (!_statisticsSystem) {
    return 0;
  }
  ++_statisticsSystem->GameTime;
  return ++_statisticsSystem->RoundTime;
}

int FightManager::GetRoundTime() const {
  return _statisticsSystem ? _statisticsSystem->RoundTime : 0;
}

void FightManager::ResetRoundTime() {
  if (_statisticsSystem) {
    _statisticsSystem->RoundTime = 0;
  }
}

int FightManager::GetRound() const {
  return _statisticsSystem ? _statisticsSystem->Round : 0;
}

void FightManager::SetRound(int round) {
  if (_statisticsSystem) {
    _statisticsSystem->Round = round;
  }
}

int FightManager::GetKilledNum() const {
  return _statisticsSystem ? _statisticsSystem->KilledCount : 0;
}

int FightManager::GetGoldNum() const {
  return _statisticsSystem ? _statisticsSystem->GoldCoinCount : 0;
}

int FightManager::GetUseTime() const {
  return _statisticsSystem ? _statisticsSystem->GameTime : 0;
}

int FightManager::GetLowFpsCount() const {
  return _statisticsSystem ? _statisticsSystem->LowFpsCount : 0;
}

float FightManager::GetFps() const {
  return _statisticsSystem ? _statisticsSystem->Fps : 0;
}

int FightManager::GetSkillCurrency() const {
  return _statisticsSystem ? _statisticsSystem->SkillCurrency : 0;
}

void FightManager::SetSkillCurrency(int currency) {
  if (_statisticsSystem) {
    _statisticsSystem->SkillCurrency = currency;
    EventCenter::Instance().Emit<int>(EventId::SkillCurrencyChanged, currency);
  }
}

int FightManager::FindNextSpawningId(int /*time*/) const {
  return 0;
}

}  // namespace velmarsk
