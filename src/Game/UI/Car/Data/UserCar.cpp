/*
 * Keeps a car's best distance, box states, ad count and skills, and converts all but the skills to
 * and from a plain storage record. Loading repairs values that are out of range and logs a
 * warning. Saving goes through UserCarManager and writes every car at once, so a car that is not
 * in its map is not stored. Skills have their own storage in UserCarSkill.
 */
#include "Game/UI/Car/Data/UserCar.h"

#include "Core/Event/EventCenter.h"
#include "Core/Storage/LocalStorage.h"
#include "Engine/Base/Log.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Car/Data/UserCarManager.h"
#include "Game/User/StoredRecords.h"

namespace velmarsk {
namespace {

/// "distance|reward id" for each box, the distances rising.
constexpr int kDistanceMarksConfig = 1106;

// The box states are a vector here, so a stored list of another length can still be read and then
// fitted to the car's fixed array.
struct UserCarStorage {
  int CarId = 0;
  int MaxDistance = 0;
  std::vector<int> DistanceReward;
  int CurAdCount = 0;

  bool operator==(const UserCarStorage&) const = default;

  RECORD_FIELDS(UserCarStorage, CarId, MaxDistance, DistanceReward, CurAdCount)
};

UserCarStorage ToStorage(const UserCar& car) {
  return {car.CarId, car.MaxDistance, {car.DistanceReward.begin(), car.DistanceReward.end()}, car.CurAdCount};
}

// Negative counts become 0 and box states are clamped. A stored {2, 5} becomes {2, 2, 0}: 5 is cut
// to claimed, and the missing third box stays locked.
std::shared_ptr<UserCar> FromStorage(const UserCarStorage& stored) {
  auto car = std::make_shared<UserCar>(stored.CarId);
  car->MaxDistance = std::max(stored.MaxDistance, 0);
  car->CurAdCount = std::max(stored.CurAdCount, 0);
  for (size_t box = 0; box < std::min(stored.DistanceReward.size(), car->DistanceReward.size()); ++box) {
    car->DistanceReward[box] = std::clamp(stored.DistanceReward[box], UserCar::kBoxLocked, UserCar::kBoxClaimed);
  }
  // Converting back and comparing finds every repair at once, a list that was too short or too
  // long included.
  if (ToStorage(*car) != stored) {
    Log::Warning("the stored car {} was damaged", stored.CarId);
  }
  if (!car->GetTbCar()) {
    Log::Warning("the stored car {} has no row", stored.CarId);
  }
  return car;
}

}  // namespace

UserCarMap UserCar::Load() {
  UserCarMap cars;
  for (const auto& [id, stored] :
       StoredRecords::Load<UserCarStorage>(LocalStorageId::USER_CAR, &UserCarStorage::CarId)) {
    cars[id] = FromStorage(*stored);
  }
  return cars;
}

void UserCar::Save() {
  std::vector<UserCarStorage> stored;
  for (const auto& [id, car] : UserCarManager::Instance().UserCars) {
    stored.push_back(ToStorage(*car));
  }
  LocalStorage::SetStorage(LocalStorageId::USER_CAR, stored, kPerUser);
}

// Boxes count from 0. The row needs both numbers, so a distance without a reward id throws too.
UserCar::DistanceMark UserCar::GetDistanceMark(int box) {
  const GameTool::IntRows marks = GameTool::ConvertStringTo2DArray1(GameTool::DataConfigText(kDistanceMarksConfig));
  if (box >= std::ssize(marks) || marks[box].size() < 2) {
    throw Error("TbDataConfig {} lacks the distance or the reward of box {}", kDistanceMarksConfig, box);
  }
  return {marks[box][0], marks[box][1]};
}

const cfg::Car* UserCar::GetTbCar() const {
  return Tables().TBCar.GetOrDefault(CarId);
}

// The first learnt gun in the order of Skills wins; a gun at level 0 is passed over.
int UserCar::UserMainWeaponId() const {
  for (const UserCarSkillPtr& skill : Skills) {
    const cfg::CarSkill* row = skill->GetTbSkill();
    if (row && skill->Level() > 0 && row->PartType == kGunPart) {
      return row->AddWeapon;
    }
  }
  return 0;
}

// Skills at level 0 add nothing, since their own maps are empty. Two skills that give 5 and 3 to
// the same attribute make 8.
SkillAttributeMap UserCar::GetMergeSkillAttributeData() const {
  SkillAttributeMap merged;
  for (const UserCarSkillPtr& skill : Skills) {
    for (const auto& [code, attribute] : skill->AttributeDataMap) {
      AddAttribute(merged, code, attribute.AttrValue);
    }
  }
  return merged;
}

UserCarSkillPtr UserCar::FindSkill(int skillId) const {
  const auto skill = std::ranges::find(Skills, skillId, &UserCarSkill::SkillId);
  return skill != Skills.end() ? *skill : nullptr;
}

// The new skill joins Skills, so the next UserCarSkill::Save stores it even if it is still at
// level 0.
UserCarSkillPtr UserCar::GetOrAddSkill(int skillId) {
  const UserCarSkillPtr skill = FindSkill(skillId);
  return skill ? skill : Skills.emplace_back(std::make_shared<UserCarSkill>(CarId, skillId));
}

void UserCar::AddCarAdCount() {
  ++CurAdCount;
  Save();
}

void UserCar::SetMaxDistance(int value) {
  const GameTool::IntRows marks = GameTool::ConvertStringTo2DArray1(GameTool::DataConfigText(kDistanceMarksConfig));
  // With marks at 100, 200 and 300, states {2, 0, 0} and a value of 250, box 0 stays claimed, box
  // 1 becomes reached and box 2 ends the loop.
  for (size_t box = 0; box < std::min(marks.size(), DistanceReward.size()); ++box) {
    if (DistanceReward[box] != kBoxLocked) {
      continue;
    }
    // Stopping at the first mark out of reach relies on the distances rising.
    if (value < marks[box].front()) {
      break;
    }
    DistanceReward[box] = kBoxReached;
  }
  EventCenter::Instance().Emit<int>(EventId::MAX_DISTANCE_CHANGE, MaxDistance);
  MaxDistance = value;
  Save();
}

}  // namespace velmarsk
