/*
 * Runs a battle from set-up to release. Initial builds a fresh set of systems and starts the
 * level; from then on the update calls drive those systems, with IsPause holding back the
 * per-frame and per-second work but not the late update. Death leads through PreExitFight either
 * to the revive window or to the closing one, and RevivalRole brings the battle back after a
 * delay. Server replies arrive separately and fill the revive count, the chapter and the gold
 * challenge tries. The statistics system holds the counters that the getters and setters reach.
 */
#include "Game/Fight/FightManager.h"

#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Routines.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/UIDataInfo.h"
#include "Game/Data/ServerDataDefine.h"
#include "Game/Fight/Builder/CharacterFactory.h"
#include "Game/Fight/Character/BlackMimicRole.h"
#include "Game/Fight/Factory/Factory.h"
#include "Game/Fight/Map/CameraFollow.h"
#include "Game/Fight/Systems/BattleUISystem.h"
#include "Game/Fight/Systems/CharacterSystem.h"
#include "Game/Fight/Systems/DropElementSystem.h"
#include "Game/Fight/Systems/MapSystem.h"
#include "Game/Fight/Systems/NotificationSystem.h"
#include "Game/Fight/Systems/RvoSystem.h"
#include "Game/Fight/Systems/SkillChoiceSystem.h"
#include "Game/Fight/Systems/SpawningSystem.h"
#include "Game/Fight/Systems/StatisticsSystem.h"
#include "Game/Fight/Systems/WeaponSystem.h"
#include "Game/Fight/Timer/FightTimerManager.h"
#include "Game/Scene/GameSceneManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Battle/BattleChestAffixesPop.h"
#include "Game/UI/BattleChest/BattlePauseHold.h"
#include "Game/UI/Chapter/MainLevelRewardController.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

constexpr float kReviveDelay = 0.5f;
constexpr int kGoldChallengeTries = 901;
// The first level, whose deaths are never offered a revive, and the level type of a daily challenge.
constexpr int kFirstLevel = 1;
constexpr int kDailyChallengeLevel = 4;

}  // namespace

FightManager::FightManager() = default;
FightManager::~FightManager() = default;

// Each constructor receives this manager while the systems further down may not exist yet, so it
// must not rely on them; work that needs the others belongs in Initialize.
void FightManager::CreateSystems() {
  // Those of the last battle go first, so that no two systems of a kind listen at once.
  _rvoSystem.reset();
  _mapSystem.reset();
  _statisticsSystem = std::make_unique<StatisticsSystem>(*this);
  _characterSystem = std::make_unique<CharacterSystem>(*this);
  _spawningSystem = std::make_unique<SpawningSystem>(*this);
  _notificationSystem = std::make_unique<NotificationSystem>(*this);
  _mapSystem = std::make_unique<MapSystem>(*this);
  _battleUISystem = std::make_unique<BattleUISystem>(*this, BattleUICanvas, BattleUIWorldSpcaceCanvas);
  _dropElementSystem = std::make_unique<DropElementSystem>(*this);
  _weaponSystem = std::make_unique<WeaponSystem>(*this);
  _rvoSystem = std::make_unique<RvoSystem>(*this);
  _skillChoiceSystem = std::make_unique<SkillChoiceSystem>(*this);
}

void FightManager::Initial() {
  // Online, a battle starts with the count last received, or 1 if no reply has come yet. Offline
  // it is 0, so PreExitFight never offers a revive.
  ReviveAliensCount = NetManager::Instance().IsOpen() ? _serverReviveCount.value_or(1) : 0;
  CreateSystems();
  try {
    InitNesSystem();
    StartGame();
    AfterStartGame();
  } catch (const std::exception& error) {
    // A level that cannot be read leaves no battle to play: back to the lobby, which releases what was built.
    Log::Error("The battle {} cannot start: {}", BattleId(), error.what());
    GameSceneManager::Instance().SetState(SceneName::Home);
  }
}

// Comes before StartGame, so the battle UI and the statistics are initialised before the role is
// created and before the map, spawning and drop systems begin.
void FightManager::InitNesSystem() {
  _battleUISystem->Initialize();
  _statisticsSystem->Initialize();
}

void FightManager::StartGame() {
  // The last battle may have ended paused. This clears the flag and, if it was set, tells the
  // listeners before the new role is built.
  ResumeFight();
  // The builder hands the role to SetMainRole.
  Factory::GetCharacterFactory().CreateRole(std::make_shared<BlackMimicRole>(), Vec3(0));
  IsDied = false;
  // Needs the role made above, since it reads GetMainRole.
  InitCameraWithPlayer();
  // Silent: the map's set-up ends the pause with its broadcast, so that spawning and drops start on a running battle.
  IsPause = true;
  _notificationSystem->Initialize();
  _notificationSystem->AddNotification(BattleId());
  _mapSystem->Initialize();
  _spawningSystem->Initialize();
  _dropElementSystem->Initialize();
  EventCenter::Instance().Emit(EventId::CheckFirstGuide);
}

void FightManager::AfterStartGame() {
  if (Tables().TbBattleLevelMain[FightParam.FightLevelID].Type == kDailyChallengeLevel) {
    ShowDailyBattleAffixes();
  }
}

void FightManager::ShowDailyBattleAffixes() {
  // The window receives ResumeFight as its callback, so this pause lasts until that runs or
  // something else resumes the battle.
  PauseFight();
  BattleChestAffixesPop::ShowAffixesInfos(FightParam.FightLevelID, FightParam.Diff, {this, &FightManager::ResumeFight});
}

void FightManager::InitCameraWithPlayer() {
  if (!FollowCamera) {
    return;
  }
  const Ref<CameraFollow> follow = FollowCamera->GetOrAddComponent<CameraFollow>();
  const std::shared_ptr<IRole> role = GetMainRole();
  // Set anew for each battle, as the camera may still carry a follower bound to the previous role.
  // Without a role the target becomes null.
  follow->player = role ? role->GetGameObject() : nullptr;
}

// The null checks let this run even if no battle was ever built. The system objects are not
// destroyed here; they remain until CreateSystems replaces them.
void FightManager::Release() {
  if (_statisticsSystem) {
    _statisticsSystem->Release();
  }
  if (_spawningSystem) {
    _spawningSystem->Release();
  }
  if (_characterSystem) {
    _characterSystem->Release();
  }
  if (_rvoSystem) {
    _rvoSystem->Release();
  }
  if (_mapSystem) {
    _mapSystem->Release();
  }
  if (_battleUISystem) {
    _battleUISystem->Release();
  }
  if (_skillChoiceSystem) {
    _skillChoiceSystem->Release();
  }
  // A revival still waiting out its delay would otherwise wake after the release, emit RevivalRole
  // and clear IsDied for a battle that is gone.
  Routines::Stop(_revival);
  _revival = {};
  // Follows the systems' releases, so whatever they hand back to the pool is cleared with the
  // rest.
  PoolManager::Instance().Clear();
  FightTimerManager::ClearTimers();
}

// Expects Initial to have built the systems, as they are used without a check. The order is fixed
// within a frame: characters have moved on before drops and weapons update.
void FightManager::OnUpdate() {
  if (IsPause) {
    return;
  }
  _statisticsSystem->OnUpdate();
  _rvoSystem->OnUpdate();
  _characterSystem->OnUpdate();
  _mapSystem->OnUpdate();
  _dropElementSystem->OnUpdate();
  _weaponSystem->OnUpdate();
}

// There is no pause test here, so these two run in a paused battle too and must cope with that
// themselves.
void FightManager::OnLateUpdate() {
  _rvoSystem->OnLateUpdate();
  _spawningSystem->OnLateUpdate();
}

void FightManager::OnUpdate1000ms() {
  // Seconds that pass during a pause are dropped, not made up for afterwards.
  if (IsPause) {
    return;
  }
  _notificationSystem->OnUpdate1000ms();
  _spawningSystem->OnUpdate1000ms();
}

void FightManager::PreExitFight() {
  PauseFight();
  IsDied = true;
  // With level 5 and a count of 1 the revive window opens and the role is not killed; with a count
  // of 0, or in level 1, the role is killed and the closing window opens. The count is only read
  // here, not reduced.
  if (FightParam.FightLevelID != kFirstLevel && ReviveAliensCount > 0) {
    UIManager::Instance().OpenUI(UIDataInfo::BattleRevive);
    return;
  }
  KillMainRole();
  UIManager::Instance().OpenUI(UIDataInfo::BattleCleared, {false});
}

void FightManager::ExitFight() {
  PauseFight();
  IsDied = true;
  KillMainRole();
  UIManager::Instance().OpenUI(UIDataInfo::BattleCleared, {false});
}

void FightManager::KillMainRole() {
  // The local shared_ptr keeps the role alive until ExecuteKill returns, even if the kill drops
  // the other references.
  if (const std::shared_ptr<IRole> role = GetMainRole()) {
    role->ExecuteKill(false);
  }
}

// Pauses are a flag, not a count: after two calls a single ResumeFight sets the battle running.
// Only a real change is broadcast, and the flag is set first, so listeners already read the new
// state.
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
  // The handle is kept so that Release can stop the routine during its delay.
  _revival = Routines::Start(this, RevivalRoleComplete());
}

Task<> FightManager::RevivalRoleComplete() {
  co_await Wait::Seconds(kReviveDelay);
  // Listeners run while IsDied is still true; it is cleared only after they return.
  EventCenter::Instance().Emit(EventId::RevivalRole);
  IsDied = false;
  // A battle window opened in the meantime, the pause say, keeps the battle held until it closes.
  BattlePauseHold::Release(nullptr);
}

void FightManager::CallBack(const ISocketPack& pack) {
  try {
    ReviveAliensCount = JsonTool::RequiredMember<int>(pack.Data(), "reviveAliensNum");
  } catch (const std::exception&) {
    // A reply without a usable number counts as no revives. As the 0 is stored below as well, the
    // next online battle also starts with 0 and not with the default 1.
    ReviveAliensCount = 0;
  }
  _serverReviveCount = ReviveAliensCount;
}

void FightManager::BattleMainLevelGet() {
  NetManager& net = NetManager::Instance();
  // Both requests share one id and differ in battleType; each has its own handler because the
  // replies carry different members.
  net.Send(RequestId::BATTLE_MAIN_LEVEL_GET, {{"battleType", kMainLevelBattle}},
           {this, &FightManager::OnMainLevelReply});
  net.Send(RequestId::BATTLE_MAIN_LEVEL_GET, {{"battleType", kGoldBattle}}, {this, &FightManager::OnGoldLevelReply});
}

void FightManager::OnMainLevelReply(const ISocketPack& pack) {
  const auto reply = JsonTool::Read<TBattleLevelMainGet>(pack.Data());
  if (!reply.battleLevelMain) {
    // Thrown before anything is stored, so a bad reply leaves the chapter and the reward track as
    // they were.
    throw Error("the chapter reply has no \"battleLevelMain\"");
  }
  UserManager& user = UserManager::Instance();
  user.SetChapter(reply.battleLevelMain->battleId);
  MainLevelRewardController& track = MainLevelRewardController::Instance();
  track.TakeReceived(reply.battleLevelMain->levelReward);
  track.InitData();
  // Sent last, so that listeners find the new chapter and rewards already in place.
  EventCenter::Instance().Emit(EventId::BATTLE_MAIN_LEVEL_SELECTED);
}

void FightManager::OnGoldLevelReply(const ISocketPack& pack) {
  // "battleGold" is JSON text of an object, or the object itself.
  Json gold = JsonTool::Member(pack.Data(), "battleGold");
  // Text such as {"num":2} is parsed into an object first, so both forms are read alike below;
  // malformed text throws.
  if (gold.is_string()) {
    gold = Json::parse(gold.get<std::string>());
  }
  const int used = JsonTool::RequiredMember<int>(gold, "num");
  // The server reports tries used, while the user data keeps tries left: 3 allowed and 1 used
  // gives 2.
  UserManager::Instance().GoldChallengeTimes = GameTool::GetDataConfig<int>(kGoldChallengeTries) - used;
}

int FightManager::IncrTime() {
  if (!_statisticsSystem) {
    return 0;
  }
  // Both clocks advance together, but ResetRoundTime zeroes only the round's. After 60 calls, a
  // reset and 5 more, RoundTime is 5 and GameTime 65; the caller gets the round's value after the
  // step.
  ++_statisticsSystem->GameTime;
  return ++_statisticsSystem->RoundTime;
}

// Like the getters below, answers 0 until the systems have been created, so callers need no check
// of their own.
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

// Without a statistics system the value is dropped and no event is sent. Otherwise the event goes
// out on every call, even when the amount is unchanged.
void FightManager::SetSkillCurrency(int currency) {
  if (_statisticsSystem) {
    _statisticsSystem->SkillCurrency = currency;
    EventCenter::Instance().Emit<int>(EventId::SkillCurrencyChanged, currency);
  }
}

}  // namespace velmarsk
