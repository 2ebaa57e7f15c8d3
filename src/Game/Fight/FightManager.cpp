#include "Game/Fight/FightManager.h"

#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Engine/Base/Routines.h"
#include "Game/Data/ServerDataDefine.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

constexpr float kReviveDelay = 0.5f;
constexpr int kGoldChallengeTries = 901;

}  // namespace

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

}  // namespace velmarsk
