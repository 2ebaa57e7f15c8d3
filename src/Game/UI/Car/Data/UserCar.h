#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Game/UI/Car/Data/UserCarSkill.h"

namespace cfg {
struct Car;
}

namespace velmarsk {

class UserCar;
using UserCarMap = OrderedMap<int, std::shared_ptr<UserCar>>;

/// The player's progress with one car.
class UserCar {
 public:
  static constexpr int RewardCount = 3;
  // The states of a distance box.
  static constexpr int kBoxLocked = 0;
  static constexpr int kBoxReached = 1;
  static constexpr int kBoxClaimed = 2;
  /// The PartType of a gun, and so its place among a car's skins.
  static constexpr int kGunPart = 1;

  /// Where a distance box stands, the same for every car, and what it holds.
  struct DistanceMark {
    int distance;
    int rewardId;
  };

  explicit UserCar(int carId) : CarId(carId) {}

  /// The stored cars, without their skills. One without a row is kept.
  static UserCarMap Load();
  /// Stores all cars, without their skills.
  static void Save();
  /// Throws when the tables have no such mark.
  static DistanceMark GetDistanceMark(int box);

  /// Null when there is no such row.
  const cfg::Car* GetTbCar() const;

  /// 0 until a gun is learnt.
  int UserMainWeaponId() const;
  /// The sum of all learnt skills.
  SkillAttributeMap GetMergeSkillAttributeData() const;

  void AddSkill(UserCarSkillPtr skill) { Skills.push_back(std::move(skill)); }
  /// Null when the car has no record of it.
  UserCarSkillPtr FindSkill(int skillId) const;
  /// Adds it at level 0, in memory only, when the car has no record of it.
  UserCarSkillPtr GetOrAddSkill(int skillId);

  void AddCarAdCount();
  /// Stores a new best and marks the boxes that it reaches. The caller has checked that it is one.
  void SetMaxDistance(int value);

  const int CarId;
  int MaxDistance = 0;
  std::array<int, RewardCount> DistanceReward{};
  /// Ads watched towards unlocking it.
  int CurAdCount = 0;
  std::vector<UserCarSkillPtr> Skills;
};

}  // namespace velmarsk
