/*
 * Runs a battle's spawns round by round. AddSpawning turns the level's tables into a queue of
 * groups, and StartNextRoundSpawning loads one group's entries. Each second IncrTime turns due
 * entries into waiting handlers; each late frame AddCounter steps a slice of the current batch,
 * and Step sends unfinished handlers back to wait. `_spawningIndex` ties the two: 0 means that no
 * batch has started, and IncrTime or a new round sets it back. With no group left, a repeated test
 * waits until no enemy remains and then leads to the result.
 */
#include "Game/Fight/Systems/SpawningSystem.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "Core/Event/EventCenter.h"
#include "Data/Rows/BattleLevels.h"
#include "Engine/Base/Error.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Strings.h"
#include "Engine/Tween/Tween.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/UIDataInfo.h"
#include "Game/Fight/Builder/CharacterBuildParam.h"
#include "Game/Fight/Builder/CharacterFactory.h"
#include "Game/Fight/Factory/Factory.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Spawning/MonsterHandler.h"
#include "Game/Fight/Spawning/SpawningHandler.h"
#include "Game/Fight/Timer/FightTimerManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk {
namespace {

constexpr float kPerTenThousand = 10000;
// The key of a config row, not a number of seconds; GameEnd reads the delay through it.
constexpr int kSecondsBeforeResult = 524;
constexpr float kVictoryTestSeconds = 1;
constexpr int kVictoryTestTimes = std::numeric_limits<int>::max();
constexpr int kSkipSeconds = 5;

/// "Monster" or "Element", or a number. Any other text is the kind of none, which no handler serves.
SpawningType ParseSpawningType(std::string_view text) {
  if (text == "Monster") {
    return SpawningType::Monster;
  }
  if (text == "Element") {
    return SpawningType::Element;
  }
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number: "12" is kind 12, while "12x" or a value too large for int
  // gives the kind of none.
  return error == std::errc() && end == text.data() + text.size() ? static_cast<SpawningType>(number) : SpawningType{};
}

std::vector<std::string_view> Fields(std::string_view entry, size_t count, std::string_view where) {
  std::vector<std::string_view> fields = Split(entry, '|');
  if (fields.size() < count) {
    throw Error("{}: the entry \"{}\" has {} of its {} fields", where, entry, fields.size(), count);
  }
  return fields;
}

}  // namespace

void SpawningSystem::Initialize() {
  // Must come first: starting a round with no group queued counts as the end of the battle.
  AddSpawning(BattleId());
  StartNextRoundSpawning();
}

void SpawningSystem::AddSpawning(int battleId) {
  const cfg::BattleLevelMain& level = Tables().TbBattleLevelMain[battleId];
  const std::string levelWhere = fmt::format("TbBattleLevelMain {} Monster", battleId);
  if (Trim(level.Monster).empty()) {
    throw Error("{} is empty", levelWhere);
  }
  int entryId = 0;
  for (const std::string_view roundEntry : Split(level.Monster, ',')) {
    const std::vector<std::string_view> roundFields = Fields(roundEntry, 3, levelWhere);
    const int roundId = GameTool::ParseInt(roundFields[0]);
    const float levelHp = ParseSpawningNumber(roundFields[1], levelWhere);
    const float levelAttack = ParseSpawningNumber(roundFields[2], levelWhere);

    const cfg::BattleCreateRound& round = Tables().TBBattleCreateRound[roundId];
    const std::string roundWhere = fmt::format("TBBattleCreateRound {} Monster", roundId);
    const std::vector<int> bossRules = GameTool::ConvertStringTo1DArray1(round.Boss);
    auto group = std::make_shared<SpawningGroupInfo>();
    group->ID = roundId;
    group->Time = round.Time;
    for (const std::string_view entry : Split(round.Monster, ',')) {
      const std::vector<std::string_view> fields = Fields(entry, 5, roundWhere);
      auto info = std::make_shared<SpawningInfo>();
      info->SpawningTime = GameTool::ParseInt(fields[0]);
      info->Duration = GameTool::ParseInt(fields[1]);
      const int ruleId = GameTool::ParseInt(fields[2]);
      info->CreateMonsterTable = &Tables().TbBattleCreateMonster[ruleId];
      info->ID = ++entryId;
      info->MonsterType =
          std::ranges::find(bossRules, ruleId) != bossRules.end() ? MonsterType::Boss : MonsterType::Normal;
      const float entryHp = ParseSpawningNumber(fields[3], roundWhere);
      const float entryAttack = ParseSpawningNumber(fields[4], roundWhere);
      // Both table values are in ten-thousandths: 12000 and 15000 with a level factor of 2 give
      // 1.2 * 1.5 * 2 = 3.6.
      info->HpFix = levelHp / kPerTenThousand * entryHp / kPerTenThousand * level.MonsterHp;
      info->AttackFix = levelAttack / kPerTenThousand * entryAttack / kPerTenThousand * level.MonsterAtk;
      const std::vector<std::string_view> target = Fields(
          info->CreateMonsterTable->TargetRefresh, 2, fmt::format("TbBattleCreateMonster {} TargetRefresh", ruleId));
      info->SpawningType = ParseSpawningType(target[0]);
      info->SpawningId = GameTool::ParseInt(target[1]);
      group->SpawningInfos.push_back(std::move(info));
    }
    // IncrTime looks at the front alone and FindNextSpawningId takes the first match, so both need
    // ascending times.
    std::ranges::stable_sort(group->SpawningInfos, {}, &SpawningInfo::SpawningTime);
    _groupQueue.push_back(std::move(group));
  }
  TotalRound = static_cast<int>(_groupQueue.size());
}

// Ends the current round, whatever is unfinished in it, and loads the next. Handlers are released
// before the lists drop them, and the index returns to 0 so that AddCounter can start a new batch.
void SpawningSystem::StartNextRoundSpawning() {
  _queue.clear();
  for (const std::shared_ptr<SpawningHandler>& handler : _waitSpawningHandlers) {
    handler->Release();
  }
  for (const std::shared_ptr<SpawningHandler>& handler : _spawningHandlers) {
    handler->Release();
  }
  _waitSpawningHandlers.clear();
  _spawningHandlers.clear();
  _spawningIndex = 0;
  Manager.RecycleAllProjectiles();

  if (_groupQueue.empty()) {
    // With a null group, later one-second ticks return at once, so no further round is started.
    _currentSpawningGroup = nullptr;
    SpawningEnd();
    return;
  }
  _currentSpawningGroup = _groupQueue.front();
  _groupQueue.pop_front();
  Manager.ResetRoundTime();
  SetRound(Round() + 1);
  // The number is already that of the new round, so the start of round 1 sends nothing.
  if (Round() > 1) {
    EventCenter::Instance().Emit(EventId::BATTLE_ROUND_END);
  }
  _queue.assign(_currentSpawningGroup->SpawningInfos.begin(), _currentSpawningGroup->SpawningInfos.end());
}

void SpawningSystem::OnLateUpdate() {
  AddCounter();
}

void SpawningSystem::OnUpdate1000ms() {
  if (!_currentSpawningGroup) {
    return;
  }
  // While a boss handler is listed, the group's Time is ignored: the round lasts until all bosses
  // are dead, and then ends at once even if time is left.
  if (!BossMonsterHandlers.empty()) {
    // Backwards, so that an erase does not shift entries still to be visited.
    for (size_t i = BossMonsterHandlers.size(); i-- > 0;) {
      if (BossMonsterHandlers[i]->AreAllBossesDead()) {
        BossMonsterHandlers.erase(BossMonsterHandlers.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    if (BossMonsterHandlers.empty()) {
      EventCenter::Instance().Emit(EventId::BATTLE_BOSS_EXIT);
      StartNextRoundSpawning();
    }
  } else if (Manager.GetRoundTime() >= _currentSpawningGroup->Time) {
    StartNextRoundSpawning();
  }
  // Comes after a round change, so entries of the new round that are already due get their
  // handlers in this same second.
  IncrTime();
}

void SpawningSystem::IncrTime() {
  const int roundTime = Manager.IncrTime();
  if (_isEndSpawning) {
    return;
  }
  // Takes every entry that is due, not just one a second; an entry that gets no handler is
  // dropped.
  while (!_queue.empty() && _queue.front()->SpawningTime <= roundTime) {
    if (std::shared_ptr<SpawningHandler> handler = _spawningFactory.CreateSpawningHandler(*this, _queue.front())) {
      _waitSpawningHandlers.push_back(std::move(handler));
    }
    _queue.pop_front();
  }
  // Handlers of the last second's batch that no late frame reached yet act in this second's batch.
  for (size_t i = static_cast<size_t>(_spawningIndex); i < _spawningHandlers.size(); ++i) {
    _waitSpawningHandlers.push_back(_spawningHandlers[i]);
  }
  _spawningHandlers.clear();
  _spawningIndex = 0;
}

void SpawningSystem::AddCounter() {
  // Index 0 opens a new batch from the waiting handlers. Once the batch is through, the index
  // stays at its size until it is reset, so handlers that Step sent back wait for the next second
  // instead of acting again in the next frame.
  if (_spawningIndex == 0) {
    if (_waitSpawningHandlers.empty()) {
      return;
    }
    _spawningHandlers = std::move(_waitSpawningHandlers);
    _waitSpawningHandlers.clear();
    // Stable, so that handlers of one priority keep the order in which they came due.
    std::ranges::stable_sort(_spawningHandlers, std::ranges::greater{},
                             [](const std::shared_ptr<SpawningHandler>& handler) { return handler->GetPriority(); });
  } else if (_spawningIndex >= static_cast<int>(_spawningHandlers.size())) {
    return;
  }
  const int end = std::min(_spawningIndex + kHandlersPerStep, static_cast<int>(_spawningHandlers.size()));
  for (; _spawningIndex < end; ++_spawningIndex) {
    // A copy, which keeps the handler alive during its step whatever happens to the lists.
    const std::shared_ptr<SpawningHandler> handler = _spawningHandlers[static_cast<size_t>(_spawningIndex)];
    try {
      Step(*handler);
    } catch (const std::exception& error) {
      // A rule that cannot be placed is dropped, so that it neither stalls the batch nor comes back each second.
      Log::Error("The spawn rule {} is skipped: {}", handler->Info().CreateMonsterTable->Id, error.what());
      handler->Release();
    }
  }
}

void SpawningSystem::Step(SpawningHandler& handler) {
  // A true result holds the spawn back. The counter below goes up either way, so it counts turns
  // rather than spawns.
  if (!handler.CheckSpawningCondition()) {
    handler.Spawning();
  }
  ++handler.Info().Counter;
  if (handler.IsFinished()) {
    handler.Release();
  } else {
    _waitSpawningHandlers.push_back(handler.shared_from_this());
  }
}

void SpawningSystem::Release() {
  for (const std::shared_ptr<SpawningHandler>& handler : _spawningHandlers) {
    handler->Release();
  }
  for (const std::shared_ptr<SpawningHandler>& handler : _waitSpawningHandlers) {
    handler->Release();
  }
  _queue.clear();
  _spawningHandlers.clear();
  _waitSpawningHandlers.clear();
  BossMonsterHandlers.clear();
  if (_resultDelay.IsAlive()) {
    // Left before its result: the windows of the lobby must open again.
    _resultDelay.Kill();
    UIManager::Instance().DisAble = false;
  }
}

// Sees only entries of this round that have not come due: with times 10, 30 and 45 queued, 30
// gives the id of the second entry and 50 gives 0.
int SpawningSystem::FindNextSpawningId(int time) const {
  const auto next = std::ranges::find_if(
      _queue, [time](const std::shared_ptr<SpawningInfo>& info) { return info->SpawningTime >= time; });
  return next != _queue.end() ? (*next)->SpawningId : 0;
}

int SpawningSystem::GetRoundTotalTime() const {
  return _currentSpawningGroup ? _currentSpawningGroup->Time : 0;
}

void SpawningSystem::SpawningEnd() {
  // Enemies may still be alive when the last group is over, so the end is tested again each
  // second.
  FightTimerManager::Register(kVictoryTestSeconds, {this, &SpawningSystem::GameEnd}, kVictoryTestTimes);
}

void SpawningSystem::GameEnd() {
  // The flag keeps later firings of the timer from starting a second result.
  if (GetEnemyCountTotal() > 0 || _isEndSpawning) {
    return;
  }
  _isEndSpawning = true;
  // Stays set through the delay. The callback lifts it before it opens the result window, and
  // Release lifts it when the battle is left earlier.
  UIManager::Instance().DisAble = true;
  const auto delay = static_cast<float>(GameTool::GetDataConfig<int>(kSecondsBeforeResult));
  // The result waits on the scaled clock. It belongs to the battle: a battle left meanwhile opens nothing.
  _resultDelay = Tween::After(delay, {this, [] {
                                        UIManager::Instance().DisAble = false;
                                        FightManager::Instance().PauseFight();
                                        UIManager::Instance().OpenUI(UIDataInfo::BattleCleared, {true});
                                      }});
}

void SpawningSystem::SkipNextTimeNode() {
  if (!BossMonsterHandlers.empty()) {
    EventCenter::Instance().Emit(EventId::BATTLE_BOSS_EXIT);
  }
  // Each pass plays one second. No late frame runs in between, so AddCounter is called by hand;
  // what its two slices do not reach joins the next second's batch through IncrTime.
  for (int i = 0; i < kSkipSeconds; ++i) {
    OnUpdate1000ms();
    AddCounter();
    AddCounter();
  }
}

void SpawningSystem::AddTestSpawning() {
  constexpr int kTestEnemy = 3002;
  auto param = std::make_shared<EnemyBuildParam>(kTestEnemy);
  param->SpawnPosition = Vec3(50, 50, 0);
  param->GroupId = 1;
  param->MoveType = 1;
  param->MovePara = 50;
  param->DropElement = "701";
  param->HpFix = 1;
  param->AttackFix = 1;
  Factory::GetCharacterFactory().CreateEnemy(param);
}

// The state behind this and the methods below lives in FightManager; no copy is kept here that
// could go stale.
int SpawningSystem::Round() const {
  return Manager.GetRound();
}

void SpawningSystem::SetRound(int round) {
  Manager.SetRound(round);
}

int SpawningSystem::BattleId() const {
  return Manager.BattleId();
}

int SpawningSystem::GetEnemyCountTotal() const {
  return Manager.GetEnemyCountTotal();
}

Rect SpawningSystem::GetMapRect() const {
  return Manager.GetMapRect();
}

int SpawningSystem::GetLowFpsCount() const {
  return Manager.GetLowFpsCount();
}

float SpawningSystem::GetFps() const {
  return Manager.GetFps();
}

}  // namespace velmarsk
