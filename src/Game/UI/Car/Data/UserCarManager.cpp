/*
 * Builds the player's cars from storage and the car table, then hangs the stored skills on them.
 * Lookups, skill storage and the choice of skins all go through the resulting map.
 */
#include "Game/UI/Car/Data/UserCarManager.h"

#include "Engine/Base/Log.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk {

void UserCarManager::Load() {
  UserCarPlay = UserCarPlay::Load();
  UserCars = UserCar::Load();
  // Cars new to the table get their records before the skills are attached, because Attach looks
  // each car up.
  TryInitData();
  for (const UserCarSkillPtr& skill : UserCarSkill::Load()) {
    Attach(skill);
  }
}

void UserCarManager::Attach(const UserCarSkillPtr& skill) {
  const std::shared_ptr<UserCar> car = FindCar(skill->CarId);
  if (!car) {
    Log::Warning("the stored skill {} belongs to the unknown car {} and is dropped", skill->SkillId, skill->CarId);
  } else if (car->FindSkill(skill->SkillId)) {
    // The record read first stays.
    Log::Warning("skill {} of car {} is stored twice", skill->SkillId, skill->CarId);
  } else {
    car->AddSkill(skill);
  }
}

void UserCarManager::TryInitData() {
  for (const cfg::Car& row : Tables().TBCar.DataList()) {
    if (!UserCars.contains(row.Id)) {
      UserCars[row.Id] = std::make_shared<UserCar>(row.Id);
    }
  }
  // Only the cars are stored here. During Load the skills are not attached yet, and
  // UserCarSkill::Save would overwrite the stored ones with an incomplete list.
  UserCar::Save();
}

std::shared_ptr<UserCar> UserCarManager::FindCar(int carId) const {
  const auto* car = UserCars.Find(carId);
  return car ? *car : nullptr;
}

std::vector<UserCarSkillPtr> UserCarManager::AllSkills() const {
  std::vector<UserCarSkillPtr> skills;
  for (const auto& [id, car] : UserCars) {
    skills.insert(skills.end(), car->Skills.begin(), car->Skills.end());
  }
  return skills;
}

// The result has one entry for each name in ModelGroup, and a skill's PartType is the index into
// it. With names {a, b, c} and only a part 2 skill learnt, it is {a, "", c}; mustNeedGun fills in
// b as well.
std::optional<std::vector<std::string>> UserCarManager::GetCarSkinNames(int carId, bool mustNeedGun) const {
  const std::shared_ptr<UserCar> car = FindCar(carId);
  if (!car || !car->GetTbCar()) {
    return std::nullopt;
  }
  const std::vector<std::string> parts = GameTool::ConvertStringTo1DArray1WithString(car->GetTbCar()->ModelGroup);
  std::vector<std::string> skins(parts.size());
  const auto wear = [&](int part) {
    // A part that ModelGroup has no name for is left out.
    if (part >= 0 && part < std::ssize(parts)) {
      skins[part] = parts[part];
    }
  };
  wear(0);  // The body.
  for (const UserCarSkillPtr& skill : car->Skills) {
    if (const cfg::CarSkill* row = skill->GetTbSkill(); row && skill->Level() > 0) {
      wear(row->PartType);
    }
  }
  if (mustNeedGun) {
    wear(UserCar::kGunPart);
  }
  return skins;
}

}  // namespace velmarsk
