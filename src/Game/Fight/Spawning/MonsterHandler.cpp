/*
 * Turns a spawn entry and a position into living enemies. Both handlers build through
 * CreateMonster, which logs a failure and returns null, so callers must check the result. A normal
 * handler builds at once and goes by the entry's counter to know when it is finished. A boss
 * handler announces the boss, waits on a battle timer, then builds it, keeps it for the check that
 * ends its round and reports its health through events.
 */
#include "Game/Fight/Spawning/MonsterHandler.h"

#include <algorithm>

#include "Core/Event/EventCenter.h"
#include "Data/Rows/BattleLevels.h"
#include "Engine/Base/Log.h"
#include "Game/Effect/EffectManager.h"
#include "Game/Fight/Attributes/ICharacterAttr.h"
#include "Game/Fight/Builder/CharacterBuildParam.h"
#include "Game/Fight/Builder/CharacterFactory.h"
#include "Game/Fight/Character/IEnemy.h"
#include "Game/Fight/Factory/Factory.h"
#include "Game/Fight/FightConst.h"
#include "Game/Fight/Timer/FightTimerManager.h"
#include "Game/Table/TableManager.h"

namespace velmarsk {
namespace {

// Every monster walks straight at 180°, towards -x.
constexpr int kMoveAngle = 180;
constexpr std::string_view kBossRing = "Prefab/Fight/Effect/Eff_Boss_UpRing";
constexpr std::string_view kSpawnMarker = "Prefab/Fight/Effect/Eff_Enemy_Point_Animation";
constexpr int kBossRingSeconds = 2;
constexpr int kSpawnMarkerSeconds = 2;

}  // namespace

std::shared_ptr<IEnemy> MonsterHandler::CreateMonster(Vec3 position, const SpawningInfo& info) {
  std::shared_ptr<IEnemy> enemy;
  try {
    auto param = std::make_shared<EnemyBuildParam>(info.SpawningId);
    param->SpawnPosition = Vec3(position.x, position.y, 0);
    param->GroupId = info.NumberKey();
    param->MoveType = static_cast<int>(FightConst::MoveType::SingleDirect);
    param->MovePara = kMoveAngle;
    param->DropElement = info.DropElement();
    param->HpFix = info.HpFix;
    param->AttackFix = info.AttackFix;
    enemy = Factory::GetCharacterFactory().CreateEnemy(param);
  } catch (const std::exception& error) {
    Log::Error("The monster {} of spawn rule {} cannot be built: {}", info.SpawningId, info.CreateMonsterTable->Id,
               error.what());
    return nullptr;
  }
  if (!enemy) {
    Log::Error("The monster {} of spawn rule {} cannot be built", info.SpawningId, info.CreateMonsterTable->Id);
  }
  return enemy;
}

void NormalMonsterHandler::Handler(SpawningSerial /*serial*/, Vec3 position) {
  if (_isReleased) {
    return;
  }
  const std::shared_ptr<IEnemy> enemy = CreateMonster(position, *_info);
  if (enemy && enemy->GetCharacterAttr()->Type() == FightConst::CharacterType::Elite) {
    enemy->InitHpBarAction();
  }
}

bool NormalMonsterHandler::IsFinished() {
  // With a duration of 30 the entry is finished as soon as the counter is 30.
  return _info->Counter >= _info->Duration;
}

void NormalMonsterHandler::ShowWarning(Vec3 position) {
  EffectManager::Instance().PlayEffect({.AniResType = AniResType::Animator,
                                        .Path = std::string(kSpawnMarker),
                                        .Position = position,
                                        .MaxDuration = kSpawnMarkerSeconds});
}

void BossMonsterHandler::Handler(SpawningSerial /*serial*/, Vec3 position) {
  // This goes out before the boss exists, so a listener gets only the spawning id, in a list of
  // one.
  EventCenter::Instance().Emit<std::vector<int>>(EventId::BATTLE_BOSS_START, {_info->SpawningId});
  EffectManager::Instance().PlayEffect({.AniResType = AniResType::Particle,
                                        .Path = std::string(kBossRing),
                                        .Position = position,
                                        .MaxDuration = kBossRingSeconds});
  // The position is captured by value, since the caller's copy is gone when the timer fires.
  FightTimerManager::Register(DelayCreateEnemyTime, {this, [this, position] { CreateBoss(position); }}, 1);
}

void BossMonsterHandler::CreateBoss(Vec3 position) {
  const std::shared_ptr<IEnemy> boss = CreateMonster(position, *_info);
  // A boss that cannot be built counts as dead, or its round would wait for it for ever.
  _bosses.push_back(boss);
  if (!boss) {
    return;
  }
  // The id is copied, so the health listener does not depend on the handler's entry.
  const int groupId = _info->SpawningId;
  boss->OnHpChange +=
      {this, [groupId](int hp, int maxHp) {
         // The name goes out with each health change, just before the health itself, so a bar can
         // show the boss that was hit last.
         EventCenter::Instance().Emit<std::string>(EventId::BOSS_NAME_UPDATE,
                                                   Tables().TbBattleMonsterGroup[groupId].Name);
         // The health is sent as a share: 30 of 120 gives 0.25. The casts keep the integer
         // division from cutting that to 0, and a maximum of 0 gives 0 instead of a division by
         // zero.
         EventCenter::Instance().Emit<float>(EventId::BOSS_HP_UPDATE,
                                             maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0.0f);
       }};
}

bool BossMonsterHandler::AreAllBossesDead() const {
  // all_of is true for an empty list, so without the first test the round would count as won while
  // the ring is still playing.
  return !_bosses.empty() &&
         std::ranges::all_of(_bosses, [](const std::shared_ptr<IEnemy>& boss) { return !boss || boss->BeKilled; });
}

}  // namespace velmarsk
