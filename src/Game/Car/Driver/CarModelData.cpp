/*
 * Builds the numbers of one run's car in layers: the table row and constants first, then the
 * weapon, then the modifiers of the learnt skills. The order matters, because a modifier reaches
 * the weapon only if WeaponAttr exists by then, and the car's own numbers only if the row was
 * found.
 */
#include "Game/Car/Driver/CarModelData.h"

#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Car/Data/UserCar.h"
#include "Game/UI/Car/Data/UserCarManager.h"

namespace velmarsk {
namespace {

using FightConst::AttributeCode;

// Keys for GameTool::GetDataConfig, which is read as whole numbers here.
constexpr int kDamageFuelLossCdConfig = 1101;
constexpr int kBoostForceConfig = 1102;
constexpr int kBoostFuelCostConfig = 1103;
constexpr int kDecelerationConfig = 1104;
constexpr int kRotateForceConfig = 1105;
/// What a boost skill's modifier acts on.
constexpr float kBoostFuelBase = 100;

}  // namespace

// Never returns null. An unknown id leaves carCfgData null and SkeletalName empty, and
// DriverCarSystem then creates no car.
std::shared_ptr<CarModelData> CarModelData::Create(int carId) {
  auto data = std::make_shared<CarModelData>();
  data->CarId = carId;
  if (const cfg::Car* row = Tables().TBCar.GetOrDefault(carId)) {
    data->carCfgData = row;
    data->SkeletalName = row->Skeletal;
    data->MaxFuel = row->MaxFuel;
    data->FuelCost = static_cast<float>(row->FuelCost);
    data->DamageFuelLoss = static_cast<float>(row->DamageFuelLoss);
    data->DamageFuelLossCd = static_cast<float>(GameTool::GetDataConfig<int>(kDamageFuelLossCdConfig));
    data->MotorPower = static_cast<float>(row->MotorPower);
    data->MaxSpeed = static_cast<float>(row->MaxSpeed);
    data->BoostForce = GameTool::GetDataConfig<int>(kBoostForceConfig);
    data->BoostForceFuelCost = GameTool::GetDataConfig<int>(kBoostFuelCostConfig);
    data->DecelerationSpeed = static_cast<float>(GameTool::GetDataConfig<int>(kDecelerationConfig));
    data->RotateForce = static_cast<float>(GameTool::GetDataConfig<int>(kRotateForceConfig));
  }

  // A car the user doesn't have keeps the plain table values: no gun and no skills.
  const std::shared_ptr<UserCar> car = UserCarManager::Instance().FindCar(carId);
  if (!car) {
    return data;
  }
  data->_weaponId = car->UserMainWeaponId();
  if (data->_weaponId > 0) {
    // Made before the loop below, so that the weapon gets every modifier too.
    data->WeaponAttr = std::make_shared<WeaponAttribute>(data->_weaponId);
  }
  for (const auto& [code, attribute] : car->GetMergeSkillAttributeData()) {
    data->UpdateDataByAttributeData(attribute);
  }
  return data;
}

void CarModelData::UpdateDataByAttributeData(const SkillAttributeData& attribute) {
  if (WeaponAttr) {
    WeaponAttr->UpdateWeaponByAttributeData(attribute);
  }
  // The boost tank grows from a fixed base, so it needs no table row.
  if (attribute.AttrCode == AttributeCode::CarBoostMaxFuel) {
    // The fraction is dropped: a result of 112.5 gives a tank of 112. Without such a skill
    // MaxBoostFuel stays 0, and the boost button does nothing.
    MaxBoostFuel = TruncateToInt(attribute.CalculateAttributeValue(kBoostFuelBase));
    return;
  }
  // The modifiers below start from the row, so without one there is nothing to work on.
  if (!carCfgData) {
    return;
  }
  // Each acts on the table's value, not on what an earlier modifier made of it.
  switch (attribute.AttrCode) {
    case AttributeCode::CarBaseCarFuel:
      FuelCost = attribute.CalculateAttributeValue(static_cast<float>(carCfgData->FuelCost));
      break;
    case AttributeCode::CarDamageFuel:
      DamageFuelLoss = attribute.CalculateAttributeValue(static_cast<float>(carCfgData->DamageFuelLoss));
      break;
    case AttributeCode::CarMotoPower:
      MotorPower = attribute.CalculateAttributeValue(static_cast<float>(carCfgData->MotorPower));
      break;
    case AttributeCode::CarMaxSpeed:
      MaxSpeed = attribute.CalculateAttributeValue(static_cast<float>(carCfgData->MaxSpeed));
      break;
    default:
      break;
  }
}

// Returns a reference, so the empty name has to be a static that outlives the call.
const std::string& CarModelData::FireBoneName() const {
  static const std::string kNone;
  return carCfgData ? carCfgData->WeaponHangout : kNone;
}

}  // namespace velmarsk
