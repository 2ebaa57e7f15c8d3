/*
 * Puts the run's car on the map: reads its numbers, gets its object, then hands the numbers to the
 * car's logic and dresses it in its skins. The map must be ready first, because the car is placed
 * at its spawn point.
 */
#include "Game/Car/Driver/DriverCarSystem.h"

#include "Core/Load/LoadManager.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/Scene/Template.h"
#include "Game/Car/CarManager.h"
#include "Game/Car/Driver/CarModelData.h"
#include "Game/Car/Driver/CarModelLogic.h"
#include "Game/Common/SkeletalSkinMerger.h"
#include "Game/UI/Car/Data/UserCarManager.h"

namespace velmarsk {
namespace {

constexpr std::string_view kCarFolder = "Prefab/CarMode/Car/";

}  // namespace

void DriverCarSystem::Initialize() {
  CreateCar();
}

void DriverCarSystem::CreateCar() {
  const int carId = Manager.FightParam.CarId;
  const std::shared_ptr<CarModelData> data = CarModelData::Create(carId);
  // Comes before the early returns, so the HUD hears of the numbers even if no car appears.
  Manager.SetCarLoadCompleteUI(data.get());
  if (data->SkeletalName.empty()) {
    return;
  }

  const std::string path = std::string(kCarFolder) + data->SkeletalName;
  // A pooled car is used first; only without one is the template loaded and instantiated.
  Ref<GameObject> car = PoolManager::Instance().Get(path);
  if (!car) {
    const AssetPtr<Template> source = LoadManager::Instance().Load<Template>(path, kCached);
    car = source ? Instantiate(source) : nullptr;
  }
  if (!car) {
    return;
  }
  car->SetPosition(Manager.GetSpawnPoint());
  const Ref<CarModelBase> view = car->GetComponent<CarModelBase>();
  // Stays null if the view or its logic is missing, so users of DriverCar must test it.
  DriverCar = view ? view->UILogic<CarModelLogic>() : nullptr;
  if (!DriverCar) {
    return;
  }
  DriverCar->SetCarData(data);
  const Ref<SkeletalSkinMergerBase> merger = car->GetComponentInChildren<SkeletalSkinMergerBase>();
  const auto skins = UserCarManager::Instance().GetCarSkinNames(carId, false);
  if (merger && skins) {
    if (const Ref<SkeletalSkinMerger> logic = merger->UILogic<SkeletalSkinMerger>()) {
      logic->UseSkinNames(*skins);
    }
  }
}

}  // namespace velmarsk
