#pragma once

#include <string>

#include "Data/RowFields.h"

namespace cfg {

/// A car. The first row is car 1, which only drives the first run; from the second row on, ids rise by one.
struct Car {
  int Id = 0;
  std::string Name;
  /// The template, under both Prefab/UI/CarUI/Skeletal/ and Prefab/CarMode/Car/.
  std::string Skeletal;
  /// A whole number n: the map is Prefab/CarMode/Stage/Level<n>, the backdrop Image/CarBg/map<n>/.
  std::string Stage;
  /// TBCarSkill id|...
  std::string Skill;
  std::string Unlock;  // Unused.
  int MaxFuel = 0;
  /// Fuel a second.
  int FuelCost = 0;
  /// Fuel lost to a hit.
  int DamageFuelLoss = 0;
  int MotorPower = 0;
  int MaxSpeed = 0;
  /// skin|skin|...: the first is always worn, entry n once a skill with PartType n is learned.
  std::string ModelGroup;
  /// The bone that carries the weapon in battle.
  std::string WeaponHangout;
};
ROW_FIELDS(Car, Id, Name, Skeletal, Stage, Skill, Unlock, MaxFuel, FuelCost, DamageFuelLoss, MotorPower, MaxSpeed,
           ModelGroup, WeaponHangout)

/// An upgrade of a car.
struct CarSkill {
  int ID = 0;
  int Type = 0;  // Unused.
  std::string Name;
  std::string Desc;
  /// Under Image/Car/.
  std::string Img;
  int Maxlv = 0;
  /// price|price|... in item 1090001, starting with the step from level 0.
  std::string Lvcost;
  /// code|value,...;...: one group a level. A skill has the sum of the groups up to its level.
  std::string Lvatt;
  /// The weapon that a gun gives the car.
  int AddWeapon = 0;
  /// The entry of Car::ModelGroup that it puts on: 0 none, 1 the gun.
  int PartType = 0;
};
ROW_FIELDS(CarSkill, ID, Type, Name, Desc, Img, Maxlv, Lvcost, Lvatt, AddWeapon, PartType)

}  // namespace cfg
