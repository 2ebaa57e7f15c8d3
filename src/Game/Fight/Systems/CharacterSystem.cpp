/*
 * Keeps the enemy list and its counters in step, and drives the actors from it. AddEnemy and
 * RemoveEnemy are the two places that change the list and counters together, while updates,
 * releases, kills and damage walk it. Since those calls can make an enemy leave the list midway,
 * each walk uses a copy or checks its index again.
 */
#include "Game/Fight/Systems/CharacterSystem.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "Engine/Base/Parallel.h"
#include "Game/Fight/Attributes/EnemyAttr.h"
#include "Game/Fight/Attributes/ICharacterAttr.h"
#include "Game/Fight/Character/IEnemy.h"
#include "Game/Fight/Character/IRole.h"

namespace velmarsk {

void CharacterSystem::OnUpdate() {
  UpdateCharacter();
}

void CharacterSystem::UpdateCharacter() {
  if (MainRole) {
    MainRole->OnUpdate();
  }
  // Zero or negative when enemies left the list since the last frame: with startIndex 200 and 150
  // enemies it is -50, no enemy is updated, and the index returns to 0 below.
  const int remaining = static_cast<int>(enemys.size()) - startIndex;
  if (remaining > 0) {
    const int count = std::min(remaining, MaxUpdatesPerFrame);
    // An update may end an enemy and shorten the list; the slice is taken first.
    const std::vector<std::shared_ptr<IEnemy>> slice(enemys.begin() + startIndex, enemys.begin() + startIndex + count);
    for (const std::shared_ptr<IEnemy>& enemy : slice) {
      enemy->OnUpdate();
    }
  }
  // With 250 enemies the slices start at 0, 100 and 200, then at 0 again, so each enemy is updated
  // every third frame while the list stays unchanged.
  startIndex += MaxUpdatesPerFrame;
  if (startIndex >= static_cast<int>(enemys.size())) {
    startIndex = 0;
  }
}

void CharacterSystem::Release() {
  IFightSystem::Release();
  if (MainRole) {
    MainRole->Release();
  }
  // A copy, so that an enemy removed during its own release does not invalidate the loop.
  const std::vector<std::shared_ptr<IEnemy>> enemies = enemys;
  for (const std::shared_ptr<IEnemy>& enemy : enemies) {
    enemy->Release();
  }
  aliveEnemyCounts.clear();
}

void CharacterSystem::AddEnemy(std::shared_ptr<IEnemy> enemy) {
  if (!enemy) {
    return;
  }
  // An enemy is counted by its attributes; one without them is only listed.
  if (enemy->Attribute) {
    // RemoveEnemy looks the counters up by the same type and group, so neither may change while
    // the enemy is listed.
    ++aliveEnemyCounts[enemy->Attribute->Type()];
    ++aliveGroupEnemyCounts[enemy->Attribute->GroupId];
    ++EnemyCountTotal;
  }
  enemys.push_back(std::move(enemy));
}

void CharacterSystem::RemoveEnemy(const std::shared_ptr<IEnemy>& enemy) {
  const auto found = std::find(enemys.begin(), enemys.end(), enemy);
  if (found == enemys.end()) {
    return;
  }
  enemys.erase(found);
  if (!enemy->Attribute) {
    return;
  }
  if (int* count = aliveEnemyCounts.Find(enemy->Attribute->Type()); count && *count > 0) {
    --*count;
  }
  // The total drops together with the group's count, and the check for a positive count keeps both
  // from being lowered for a group that has none left.
  if (int* count = aliveGroupEnemyCounts.Find(enemy->Attribute->GroupId); count && *count > 0) {
    --*count;
    --EnemyCountTotal;
  }
}

int CharacterSystem::GetEnemyCount() const {
  return static_cast<int>(enemys.size());
}

int CharacterSystem::GetEnemyCount(FightConst::CharacterType type) const {
  if (type == FightConst::CharacterType::Role) {
    return 1;
  }
  const int* count = aliveEnemyCounts.Find(type);
  return count ? *count : 0;
}

int CharacterSystem::GetEnemyCount(int groupId) const {
  const int* count = aliveGroupEnemyCounts.Find(groupId);
  return count ? *count : 0;
}

std::shared_ptr<IEnemy> CharacterSystem::GetBoss(int bossId) const {
  for (const std::shared_ptr<IEnemy>& enemy : enemys) {
    if (enemy->Attribute && enemy->Attribute->SpecId == bossId) {
      return enemy;
    }
  }
  return nullptr;
}

void CharacterSystem::RemoveAllEnemies(bool isActiveKill) {
  // One death may remove several enemies, so the index is checked against the current size before
  // each access. Going backwards, the removal of the current enemy does not shift those still to
  // come.
  for (int i = static_cast<int>(enemys.size()) - 1; i >= 0; --i) {
    if (i < static_cast<int>(enemys.size())) {
      // Held here: the enemy leaves the list while it dies.
      const std::shared_ptr<IEnemy> enemy = enemys[i];
      enemy->DealDie(isActiveKill);
    }
  }
}

void CharacterSystem::DealDamage(FightConst::CharacterType t, int dmgPer) {
  keysToDelete.clear();
  // The choice only reads each enemy's type and writes its own flag.
  std::vector<char> picked(enemys.size(), 0);
  std::vector<size_t> indices(enemys.size());
  for (size_t i = 0; i < indices.size(); ++i) {
    indices[i] = i;
  }
  // The flags are chars because vector<bool> packs its flags into shared bits, which parallel
  // writes to neighbours would race on.
  ParallelForEach(indices, [&](size_t i) {
    const std::shared_ptr<IEnemy>& enemy = enemys[i];
    picked[i] = enemy->Attribute && enemy->Attribute->Type() == t ? 1 : 0;
  });
  // Collected in sequence, so damage is dealt in list order whatever order the threads ran in.
  for (size_t i = 0; i < enemys.size(); ++i) {
    if (picked[i]) {
      keysToDelete.push_back(enemys[i]);
    }
  }
  // Moved into a local, so a nested DealDamage that refills the member cannot disturb this loop.
  const std::vector<std::shared_ptr<IEnemy>> chosen = std::move(keysToDelete);
  keysToDelete.clear();
  for (const std::shared_ptr<IEnemy>& enemy : chosen) {
    if (!enemy->Attribute) {
      continue;
    }
    // A 64-bit product and an integer division: a large maximum neither wraps nor leaves a whole share 1 short.
    const int64_t amount = static_cast<int64_t>(dmgPer) * enemy->Attribute->GetBaseMaxHp() / 10000;
    // A dmgPer of 2500 against 999 health gives 2497500 / 10000 = 249. At 20000 against 2000000000
    // the share is 4000000000, which the clamp lowers to INT_MAX.
    enemy->DealDamage(static_cast<int>(std::clamp<int64_t>(amount, INT_MIN, INT_MAX)),
                      FightConst::FightTipType::NormalHurt);
  }
}

void CharacterSystem::AddMainRoleWeaponDamage(int groupId, int damage) {
  _weaponDamageDic[groupId] += damage;
}

}  // namespace velmarsk
