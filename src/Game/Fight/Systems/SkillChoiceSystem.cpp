/*
 * Keeps the skill offers of a battle's level-up choice and decides which skills may appear in
 * them. A refresh counts the replaceable positions, filters the whole skill table through
 * CheckCondition, draws that many by weight and swaps them in, leaving locked offers where they
 * are. The marking methods only change flags on the option objects; the next refresh acts on them.
 * Eligibility is read afresh from role, round, worn equipment and chapter at each draw.
 */
#include "Game/Fight/Systems/SkillChoiceSystem.h"

#include <algorithm>

#include "Engine/Base/Error.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/GameToolLists.h"
#include "Game/UI/Equip/EquipController.h"
#include "Game/UI/Equip/EquipData.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

constexpr std::string_view kCommonSkill = "CommonSkill";
/// The equipment whose weapon the role starts with when nothing is worn in the weapon part.
constexpr int kStartingEquipment = 533;
constexpr int kWeaponPart = 1;

// The kinds of an Unlock condition; any other kind always passes.
enum UnlockKind {
  kFromRound = 1,
  kHeldFewerThan = 2,
  kHoldsSkill = 3,
  kCarriesWeaponGroup = 4,
  kWearsWeaponType = 5,
  kLacksSkill = 6,
  kAboveChapter = 7,
};

// Counts entries, so a skill listed three times gives 3. With no role it is 0, which fails
// kHoldsSkill but passes kLacksSkill.
int TimesTaken(const IRole* role, int skillId) {
  if (!role) {
    return 0;
  }
  const auto& skills = role->GetSkills();
  return static_cast<int>(
      std::ranges::count_if(skills, [&](const cfg::BattleSkillNew* skill) { return skill->Id == skillId; }));
}

bool CarriesWeaponGroup(const IRole* role, int groupId) {
  if (!role) {
    return false;
  }
  for (const auto& [slot, weapon] : role->GetWeaponMap()) {
    if (weapon && weapon->GetWeaponAttr() && weapon->GetWeaponAttr()->WeaponGroupId == groupId) {
      return true;
    }
  }
  return false;
}

bool WearsWeaponType(int weaponType) {
  const auto& worn = EquipController::Instance().EquipWearing;
  // Only a missing weapon part brings in the starting weapon, whatever else is worn. Once the part
  // is there, any worn piece of the type counts.
  if (!worn.contains(kWeaponPart)) {
    return SkillChoiceSystem::GetDefaultWeaponType() == weaponType;
  }
  return std::ranges::any_of(
      worn, [&](const auto& entry) { return entry.second && entry.second->EquipMain().Weapontype == weaponType; });
}

}  // namespace

SkillChoiceSystem::SkillChoiceSystem(FightManager& manager) : IFightSystem(manager) {
  _currentSkillOptions.reserve(MaxSkillNum);
}

void SkillChoiceSystem::Release() {
  _currentSkillOptions.clear();
  // Replacing the object ends the old lifetime handed out by BattleLife and leaves a new one
  // ready.
  _battle = std::make_unique<Tracked>();
}

const SkillChoiceSystem::OptionList& SkillChoiceSystem::RefreshCanSelectSkillOptions(int& refreshNum) {
  refreshNum = 0;
  if (_currentSkillOptions.empty()) {
    refreshNum = MaxSkillNum;
  } else {
    refreshNum = static_cast<int>(
        std::ranges::count_if(_currentSkillOptions, [](const auto& option) { return CanRefreshOp(*option); }));
    if (refreshNum == 0) {
      return _currentSkillOptions;
    }
  }
  const OptionList drawn = GetAllSkillOptionsNew(refreshNum);
  // The first draw sets the length of the list: with only two eligible skills it has two positions
  // until Release, since later refreshes replace but do not add.
  if (_currentSkillOptions.empty()) {
    _currentSkillOptions = drawn;
    return _currentSkillOptions;
  }
  auto next = drawn.begin();
  // With A locked, B sold and C free, two are due, and a draw of D, E leaves A, D, E. When the
  // draw is short, the remaining positions keep their old offers.
  for (auto& option : _currentSkillOptions) {
    if (next == drawn.end()) {
      break;
    }
    if (CanRefreshOp(*option)) {
      option = *next++;
    }
  }
  return _currentSkillOptions;
}

SkillChoiceSystem::OptionList SkillChoiceSystem::GetAllSkillOptionsNew(int refreshNum) const {
  return GameTool::GetRandomElements(GetAllSkillOptions(), refreshNum);
}

SkillChoiceSystem::OptionList SkillChoiceSystem::GetAllSkillOptions() const {
  OptionList candidates;
  for (const cfg::BattleSkillNew& row : Tables().TbBattleSkillNew.DataList()) {
    if (CheckCondition(&row)) {
      candidates.push_back(std::make_shared<BattleSkillChoiceOption>(row.Id, row.Weight));
    }
  }
  return candidates;
}

bool SkillChoiceSystem::CheckCondition(const cfg::BattleSkillNew* row) const {
  if (!row || row->SkillType == kCommonSkill) {
    return false;
  }
  GameTool::IntRows conditions;
  try {
    conditions = GameTool::ConvertStringTo2DArray1(row->Unlock);
  } catch (const Error&) {
    return false;  // A condition that cannot be read could hold anything, so the skill waits for a mended table.
  }
  for (const std::vector<int>& condition : conditions) {
    // All conditions must hold. One with fewer than two numbers fails the skill rather than being
    // skipped; numbers past the second are ignored.
    if (condition.size() < 2 || !PassesCondition(*row, condition[0], condition[1])) {
      return false;
    }
  }
  return true;
}

bool SkillChoiceSystem::PassesCondition(const cfg::BattleSkillNew& row, int kind, int value) const {
  const std::shared_ptr<IRole> role = Manager.GetMainRole();
  switch (kind) {
    case kFromRound:
      // Rounds 1 and 2 both count as 1 and round 3 as 2, so a value of 2 passes from round 3 on.
      return std::max(Manager.GetRound() - 1, 1) >= value;
    case kHeldFewerThan:
      // A cap on copies: value 3 lets the skill through with 0, 1 or 2 held.
      return TimesTaken(role.get(), row.Id) < value;
    case kHoldsSkill:
      return TimesTaken(role.get(), value) > 0;
    case kCarriesWeaponGroup:
      return CarriesWeaponGroup(role.get(), value);
    case kWearsWeaponType:
      return WearsWeaponType(value);
    case kLacksSkill:
      return TimesTaken(role.get(), value) == 0;
    case kAboveChapter:
      // Strict: value 5 needs chapter 6.
      return UserManager::Instance().Chapter() > value;
    default:
      return true;
  }
}

int SkillChoiceSystem::GetDefaultWeaponType() {
  // The config row holds an equipment id, which then leads to the weapon type.
  const int equipId = GameTool::GetDataConfig<int>(kStartingEquipment);
  return Tables().TBEquipMain[equipId].Weapontype;
}

void SkillChoiceSystem::MackSoldSkillOption(int skillId) {
  const auto option = std::ranges::find_if(_currentSkillOptions, [&](const auto& o) { return o->Id() == skillId; });
  if (option != _currentSkillOptions.end()) {
    (*option)->IsSold = true;
  }
}

void SkillChoiceSystem::SetSkillOptionLock(int skillId, bool isLock) {
  const auto option = std::ranges::find_if(_currentSkillOptions, [&](const auto& o) { return o->Id() == skillId; });
  if (option != _currentSkillOptions.end()) {
    (*option)->IsLock = isLock;
  }
}

void SkillChoiceSystem::MackSoldSkillOptionAt(int position) {
  if (position >= 0 && position < std::ssize(_currentSkillOptions)) {
    _currentSkillOptions[position]->IsSold = true;
  }
}

void SkillChoiceSystem::SetSkillOptionLockAt(int position, bool isLock) {
  if (position >= 0 && position < std::ssize(_currentSkillOptions)) {
    _currentSkillOptions[position]->IsLock = isLock;
  }
}

void SkillChoiceSystem::UnlockAllSkillOption() {
  // Sold flags stay as they are; every position becomes replaceable at the next refresh.
  for (const auto& option : _currentSkillOptions) {
    option->IsLock = false;
  }
}

}  // namespace velmarsk
