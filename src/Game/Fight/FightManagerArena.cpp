/*
 * Passes calls on to the systems that run the arena, the battle screen and the skill choice, and
 * answers in their place when they are absent. The manager outlives its battles, so a system
 * pointer can be null between them, and each forwarder tests its own system before using it. A
 * command without its system does nothing, while a query gives a fallback such as an empty
 * rectangle, null, 0 or an empty list. Results and arguments mostly pass through unchanged;
 * ShowFightTips, which moves the position it is given, does the most work of its own.
 */
#include "Engine/Base/Random.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Systems/BattleUISystem.h"
#include "Game/Fight/Systems/MapSystem.h"
#include "Game/Fight/Systems/RvoSystem.h"
#include "Game/Fight/Systems/SkillChoiceSystem.h"
#include "Game/Fight/Systems/SpawningSystem.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/User/UserManager.h"

// The forwarders to the arena's systems: map, crowd avoidance, spawning, the battle screen and the skill choice.

namespace velmarsk {

// Depends on the player and not on a battle system, so the answer is the same with or without a
// battle. Group 0 gives true, every other group false.
bool FightManager::IsNeedLegRole() const {
  return UserManager::Instance().UidAbTest == 0;
}

// Returned by value: a caller that keeps the rectangle does not see a later change of the map's.
Rect FightManager::GetMapRect() const {
  return _mapSystem ? _mapSystem->MapRect : Rect{};
}

Ref<CrowdAgent> FightManager::AddAgent(Vec3 position, float radius, int layer, int ignoreLayer,
                                       bool navigationEnabled) {
  // The fallback is an empty Ref, so a caller has to test the agent before using it.
  return _rvoSystem ? _rvoSystem->AddAgent(position, radius, layer, ignoreLayer, navigationEnabled) : Ref<CrowdAgent>{};
}

void FightManager::RemoveAgent(const Ref<CrowdAgent>& agent) {
  if (_rvoSystem) {
    _rvoSystem->RemoveAgent(agent);
  }
}

void FightManager::AddRectObstacle(Vec3 center, float width, float height, int orcaLayer) {
  if (_rvoSystem) {
    _rvoSystem->AddRectObstacle(center, width, height, orcaLayer);
  }
}

// Takes two corners where the other overload takes a centre and two sizes; the argument types
// alone choose between them.
void FightManager::AddRectObstacle(Vec2 leftTop, Vec2 rightBottom, int orcaLayer) {
  if (_rvoSystem) {
    _rvoSystem->AddRectObstacle(leftTop, rightBottom, orcaLayer);
  }
}

std::shared_ptr<CrowdObstacle> FightManager::AddDynamicRectObstacle(Vec3 center, float width, float height,
                                                                    int orcaLayer) {
  // Unlike the two AddRectObstacle overloads this hands the obstacle back, so the caller can hold
  // on to it. Null means that nothing was added.
  return _rvoSystem ? _rvoSystem->AddDynamicRectObstacle(center, width, height, orcaLayer) : nullptr;
}

void FightManager::ORCASchedule() {
  if (_rvoSystem) {
    _rvoSystem->ORCASchedule();
  }
}

void FightManager::ORCATryComplete() {
  if (_rvoSystem) {
    _rvoSystem->ORCATryComplete();
  }
}

// A 0 means either that no spawn is due or that there is no spawning system; the caller cannot
// tell the two apart.
int FightManager::FindNextSpawningId(int time) const {
  return _spawningSystem ? _spawningSystem->FindNextSpawningId(time) : 0;
}

int FightManager::GetTotalRound() const {
  return _spawningSystem ? _spawningSystem->TotalRound : 0;
}

int FightManager::GetRoundTotalTime() const {
  return _spawningSystem ? _spawningSystem->GetRoundTotalTime() : 0;
}

// The battle screen.

void FightManager::ShowFightTips(int num, FightConst::FightTipType type, Vec3 position) {
  // A key into the data config, not a distance. The value read under it is the radius of the
  // scatter.
  constexpr int kScatterConfig = 516;
  // Tested before the scatter is drawn, so a call that shows nothing takes no number from the
  // cosmetic random stream.
  if (num == 0 || !_battleUISystem) {
    return;
  }
  // Two hits on one enemy in a frame must not print on top of each other.
  const Vec2 scatter =
      Random::Cosmetic().InsideUnitCircle() * static_cast<float>(GameTool::GetDataConfig<int>(kScatterConfig));
  // The offset lies within a circle, so a configured 10 moves the number by at most 10 in any
  // direction. Only x and y change, and only in this method's copy of the position.
  position.x += scatter.x;
  position.y += scatter.y;
  _battleUISystem->ShowFightTips(num, static_cast<int>(type), position);
}

void FightManager::FlashScreen(float duration, float maxAlpha) {
  if (_battleUISystem) {
    _battleUISystem->FlashScreen(duration, maxAlpha);
  }
}

void FightManager::FlashScreenRound(float duration) {
  if (_battleUISystem) {
    _battleUISystem->FlashScreenRound(duration);
  }
}

void FightManager::ShowWeaponRange(int range) {
  if (_battleUISystem) {
    _battleUISystem->ShowWeaponRange(range);
  }
}

// The skill choice.

std::vector<std::shared_ptr<BattleSkillChoiceOption>> FightManager::RefreshCanSelectSkillOptions(int& refreshNum) {
  // Cleared first, because without the system nothing else writes it and the caller would read its
  // old count.
  refreshNum = 0;
  return _skillChoiceSystem ? _skillChoiceSystem->RefreshCanSelectSkillOptions(refreshNum)
                            : std::vector<std::shared_ptr<BattleSkillChoiceOption>>{};
}

void FightManager::MackSoldSkillOption(int skillId) {
  if (_skillChoiceSystem) {
    _skillChoiceSystem->MackSoldSkillOption(skillId);
  }
}

void FightManager::UnlockAllSkillOption() {
  if (_skillChoiceSystem) {
    _skillChoiceSystem->UnlockAllSkillOption();
  }
}

void FightManager::SetSkillOptionLock(int skillId, bool isLock) {
  if (_skillChoiceSystem) {
    _skillChoiceSystem->SetSkillOptionLock(skillId, isLock);
  }
}

// The position goes on as given, with no check of its range here.
void FightManager::MackSoldSkillOptionAt(int position) {
  if (_skillChoiceSystem) {
    _skillChoiceSystem->MackSoldSkillOptionAt(position);
  }
}

void FightManager::SetSkillOptionLockAt(int position, bool isLock) {
  if (_skillChoiceSystem) {
    _skillChoiceSystem->SetSkillOptionLockAt(position, isLock);
  }
}

void FightManager::SetAllSkillAdSuc() {
  if (_skillChoiceSystem) {
    // The flag lives in the skill choice system, so it goes when that system is dropped and does
    // not carry over to the next battle.
    _skillChoiceSystem->IsGetAllSkillAdSuc = true;
  }
}

bool FightManager::GetAllSkillAdSuc() const {
  // A missing system counts as success, unlike the false or 0 that an absent system usually gives.
  // Only an existing system whose flag is not set answers false.
  return !_skillChoiceSystem || _skillChoiceSystem->IsGetAllSkillAdSuc;
}

Lifetime FightManager::SkillChoiceLife() const {
  return _skillChoiceSystem ? _skillChoiceSystem->BattleLife() : Lifetime{};
}

}  // namespace velmarsk
