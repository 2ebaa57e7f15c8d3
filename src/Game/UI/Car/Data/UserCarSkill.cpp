/*
 * Holds a skill's level and derives the rest from its table row: the price of the next level and
 * the attributes gained so far. SetLevel is the way to change the level, since it also rebuilds
 * the attributes. Save collects the skills from the cars in UserCarManager, so a skill must be
 * attached to a car to be stored.
 */
#include "Game/UI/Car/Data/UserCarSkill.h"

#include <algorithm>

#include "Core/Storage/LocalStorage.h"
#include "Engine/Base/Guard.h"
#include "Engine/Base/Log.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Car/Data/UserCarManager.h"

namespace velmarsk {

// The stored level is taken over first, so a skill without a row keeps it. With a row it is
// clamped: 7 becomes 5 when Maxlv is 5, and -1 becomes 0.
UserCarSkill::UserCarSkill(const UserCarSkillStorage& stored)
    : CarId(stored.CarId), SkillId(stored.SkillId), _level(stored.Level) {
  const cfg::CarSkill* row = GetTbSkill();
  if (!row) {
    Log::Warning("the stored skill {} of car {} has no row", SkillId, CarId);
    return;
  }
  // SetLevel also parses the row's attributes, and Guard keeps an error there from leaving the
  // constructor. The level is already set by then.
  Guard("loading a car skill", [&] { SetLevel(std::max(0, std::min(stored.Level, row->Maxlv))); });
  if (_level != stored.Level) {
    Log::Warning("the stored skill {} of car {} has no level {}", SkillId, CarId, stored.Level);
  }
}

std::vector<UserCarSkillPtr> UserCarSkill::Load() {
  std::vector<UserCarSkillPtr> skills;
  for (const UserCarSkillStorage& stored :
       LocalStorage::GetList<UserCarSkillStorage>(LocalStorageId::USER_CAR_SKILL, kPerUser)) {
    skills.push_back(std::make_shared<UserCarSkill>(stored));
  }
  return skills;
}

void UserCarSkill::Save() {
  std::vector<UserCarSkillStorage> stored;
  for (const UserCarSkillPtr& skill : UserCarManager::Instance().AllSkills()) {
    stored.push_back({skill->CarId, skill->SkillId, skill->Level()});
  }
  LocalStorage::SetStorage(LocalStorageId::USER_CAR_SKILL, stored, kPerUser);
}

const cfg::CarSkill* UserCarSkill::GetTbSkill() const {
  return Tables().TBCarSkill.GetOrDefault(SkillId);
}

const cfg::CarSkill& UserCarSkill::Row() const {
  return Tables().TBCarSkill.Get(SkillId);
}

// Entry 0 is the price of level 1, so the current level is the index of the next price. With
// prices {10, 20, 30}, level 2 costs 30 to raise; a list shorter than Maxlv gives no price beyond
// its end.
std::optional<int> UserCarSkill::NextPrice() const {
  const cfg::CarSkill* row = GetTbSkill();
  if (!row || _level >= row->Maxlv) {
    return std::nullopt;
  }
  const std::vector<int> prices = GameTool::ConvertStringTo1DArray1(row->Lvcost);
  return _level < std::ssize(prices) ? std::optional(prices[_level]) : std::nullopt;
}

void UserCarSkill::SetLevel(int level) {
  _level = level;
  RefreshSkillAttribute();
}

void UserCarSkill::RefreshSkillAttribute() {
  // The map is rebuilt from nothing; otherwise each call would add the lower levels again.
  AttributeDataMap.clear();
  const cfg::CarSkill* row = GetTbSkill();
  // This must come before the cast to size_t below, where a negative level would turn into a huge
  // one.
  if (!row || _level <= 0) {
    return;
  }
  const auto& table = Tables().TBCarSkill;
  const std::vector<GameTool::IntRows> levels = GameTool::ConvertStringTo3DStringList(row->Lvatt);
  // Levels beyond the end of the list add nothing. At level 2, entries 0 and 1 are summed, so
  // gains of 5 and 3 to one attribute give 8.
  const size_t reached = std::min(levels.size(), static_cast<size_t>(_level));
  for (size_t level = 0; level < reached; ++level) {
    for (const std::vector<int>& gain : levels[level]) {
      // Each gain holds the attribute's code first and its value second.
      const auto code = static_cast<FightConst::AttributeCode>(table.EntryOf(*row, gain, 0));
      AddAttribute(AttributeDataMap, code, static_cast<float>(table.EntryOf(*row, gain, 1)));
    }
  }
}

}  // namespace velmarsk
