#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Core/Json/Json.h"
#include "Game/Fight/Attributes/SkillAttributeData.h"

namespace cfg {
struct CarSkill;
}

namespace velmarsk {

struct UserCarSkillStorage {
  int CarId = 0;
  int SkillId = 0;
  int Level = 0;

  RECORD_FIELDS(UserCarSkillStorage, CarId, SkillId, Level)
};

class UserCarSkill;
/// Also what USER_CAR_SKILL_CHANGE carries.
using UserCarSkillPtr = std::shared_ptr<UserCarSkill>;

/// How far one skill of one car is learnt. One without a row keeps its level, but does nothing.
class UserCarSkill {
 public:
  UserCarSkill(int carId, int skillId) : CarId(carId), SkillId(skillId) {}
  /// Never throws, and brings the level into the row's range.
  explicit UserCarSkill(const UserCarSkillStorage& stored);

  /// The stored skills of all cars.
  static std::vector<UserCarSkillPtr> Load();
  /// Stores the skills of all cars.
  static void Save();

  /// Null when there is no such row.
  const cfg::CarSkill* GetTbSkill() const;
  /// Throws when there is none.
  const cfg::CarSkill& Row() const;
  /// In car parts. None at the top level, and without a row or a price.
  std::optional<int> NextPrice() const;

  /// 0 until it is learnt.
  int Level() const { return _level; }
  void SetLevel(int level);
  void RefreshSkillAttribute();

  const int CarId;
  const int SkillId;
  /// The sum of all levels learnt.
  SkillAttributeMap AttributeDataMap;

 private:
  int _level = 0;
};

}  // namespace velmarsk
