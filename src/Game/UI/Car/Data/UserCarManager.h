#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Base/Registry.h"
#include "Game/UI/Car/Data/UserCar.h"
#include "Game/UI/Car/Data/UserCarPlay.h"

namespace velmarsk {

/// The player's cars. They live in local storage only; the server knows nothing of them.
class UserCarManager : public Singleton<UserCarManager> {
 public:
  /// Replaces every record with what the current account has stored, so look cars up rather than keeping them.
  void Load();
  /// Gives every car of the table a record, and stores the cars.
  void TryInitData();

  /// Null when there is no record.
  std::shared_ptr<UserCar> FindCar(int carId) const;
  /// Every skill that is to be stored.
  std::vector<UserCarSkillPtr> AllSkills() const;

  /// The skins for body, gun and engine; a part that the car does not wear is empty. None for an unknown car.
  std::optional<std::vector<std::string>> GetCarSkinNames(int carId, bool mustNeedGun) const;

  velmarsk::UserCarPlay UserCarPlay;
  UserCarMap UserCars;

 private:
  void Attach(const UserCarSkillPtr& skill);

  /// Stored skills of cars that have no record, kept so that saving does not delete them.
};

}  // namespace velmarsk
