// The manager's forwarders to the character system and to the role's level.

#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Attributes/RoleAttr.h"
#include "Game/Fight/Character/IEnemy.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Systems/CharacterSystem.h"
#include "Game/Fight/Systems/StatisticsSystem.h"

namespace velmarsk {
namespace {

// The one path from the manager to the role's attributes, shared by the experience and level
// methods below. It gives null when the system or the role is missing, so each caller tests the
// result and picks its own fallback. The shared_ptr keeps the attributes alive for as long as the
// caller uses them.
std::shared_ptr<RoleAttr> RoleAttrOf(const CharacterSystem* characters) {
  return characters && characters->MainRole ? characters->MainRole->GetRoleAttr() : nullptr;
}

}  // namespace

int FightManager::ExpGain() const {
  const std::shared_ptr<RoleAttr> attr = RoleAttrOf(_characterSystem.get());
  return attr ? attr->ExpGain() : 0;
}

int FightManager::ExpNeed() const {
  const std::shared_ptr<RoleAttr> attr = RoleAttrOf(_characterSystem.get());
  // The fallback is 0, so code that divides by this to get a progress ratio must check it first.
  return attr ? attr->ExpNeed() : 0;
}

int FightManager::LevelNow() const {
  const std::shared_ptr<RoleAttr> attr = RoleAttrOf(_characterSystem.get());
  // The fallback is 1 and not 0, so a caller never takes a missing role for one at level 0.
  return attr ? attr->LevelNow() : 1;
}

void FightManager::LevelUp() {
  if (const std::shared_ptr<RoleAttr> attr = RoleAttrOf(_characterSystem.get())) {
    // Reads the level and writes it back one higher, so 4 becomes 5. The experience is not touched
    // here.
    attr->SetLevelNow(attr->LevelNow() + 1);
  }
}

void FightManager::SetMainRole(std::shared_ptr<IRole> role) {
  if (_characterSystem) {
    // The manager keeps no reference of its own. Without the system the role is released on
    // return, unless the caller holds another reference.
    _characterSystem->SetMainRole(std::move(role));
  }
}

std::shared_ptr<IRole> FightManager::GetMainRole() const {
  return _characterSystem ? _characterSystem->GetMainRole() : nullptr;
}

Vec3 FightManager::GetRolePos() const {
  const std::shared_ptr<IRole> role = GetMainRole();
  // The origin also stands for a missing role or a role without an object. A caller that must tell
  // these from a role at the origin asks GetMainRole first.
  return role && role->GameObj ? role->GameObj->Position() : Vec3(0);
}

void FightManager::AddEnemy(std::shared_ptr<IEnemy> enemy) {
  if (_characterSystem) {
    _characterSystem->AddEnemy(std::move(enemy));
  }
}

// Each call counts one kill, without asking whether the enemy was still registered, so it must be
// called once per death.
void FightManager::RemoveEnemy(const std::shared_ptr<IEnemy>& enemy) {
  if (_characterSystem) {
    _characterSystem->RemoveEnemy(enemy);
  }
  if (_statisticsSystem) {
    _statisticsSystem->AddKilledEnemy();
  }
}

// Adds nothing to the kill count here, unlike RemoveEnemy.
void FightManager::RemoveAllEnemy(bool isActiveKill) {
  if (_characterSystem) {
    _characterSystem->RemoveAllEnemies(isActiveKill);
  }
}

std::vector<std::shared_ptr<IEnemy>> FightManager::GetEnemies() const {
  return _characterSystem ? _characterSystem->GetEnemies() : std::vector<std::shared_ptr<IEnemy>>{};
}

int FightManager::GetEnemyCount() const {
  return _characterSystem ? _characterSystem->GetEnemyCount() : 0;
}

int FightManager::GetEnemyCount(FightConst::CharacterType type) const {
  return _characterSystem ? _characterSystem->GetEnemyCount(type) : 0;
}

// A plain int selects this overload, so a character type cast to int would be counted as a group
// id.
int FightManager::GetEnemyCount(int uniqueGroupId) const {
  return _characterSystem ? _characterSystem->GetEnemyCount(uniqueGroupId) : 0;
}

int FightManager::GetEnemyCountTotal() const {
  return _characterSystem ? _characterSystem->EnemyCountTotal : 0;
}

bool FightManager::IsFullEnemy() const {
  // Goes by the enemy count and not by GetEnemyCountTotal. 99 gives false and 100 gives true;
  // without the character system the count is 0, so the answer is false.
  return GetEnemyCount() >= 100;
}

std::shared_ptr<IEnemy> FightManager::GetBoss(int bossId) const {
  return _characterSystem ? _characterSystem->GetBoss(bossId) : nullptr;
}

// The damage is a share and not a number of points: 500 is 5 percent, which is 100 for an enemy
// with a maximum health of 2000.
void FightManager::DealDamage(FightConst::CharacterType type, int dmg) {
  if (_characterSystem) {
    _characterSystem->DealDamage(type, dmg);
  }
}

const OrderedMap<int, int>* FightManager::GetRoleDamageDictionary() const {
  // Points at the map that the system hands out by reference, not at a copy, so the pointer must
  // not be kept beyond the battle.
  return _characterSystem ? &_characterSystem->GetMainRoleWeaponDamage() : nullptr;
}

void FightManager::AddMainRoleWeaponDamage(int groupId, int damage) {
  if (_characterSystem) {
    _characterSystem->AddMainRoleWeaponDamage(groupId, damage);
  }
}

}  // namespace velmarsk
