#pragma once

#include <string_view>

#include "Engine/Base/Ref.h"
#include "Game/Car/AbstractCarSystem.h"

namespace velmarsk {

class CarModelData;
class CarUILogic;
class GameObject;

/// Puts the car run's HUD under the first child of its canvas and passes the run's numbers on to it.
class CarUISystem : public AbstractCarSystem {
 public:
  static constexpr std::string_view kHudPath = "Prefab/UI/CarUI/CarUINode";

  CarUISystem(CarManager& manager, Ref<GameObject> canvas);

  /// LoadUI.
  void Initialize() override;
  void LoadUI();

  // Until the HUD is there, these do nothing.
  void SetSpeed(float speed) const;
  void SetFuel(float ratio) const;
  void SetBoostFuel(float ratio) const;
  void UpdateCarNumerical(int value) const;
  void DoShowBoosterOverTip() const;
  void DoShowFuelOverTip() const;
  void PlayEndVideo() const;
  void SetCarLoadCompleteUI(const CarModelData* data) const;

  /// Empty until the HUD is loaded.
  Ref<CarUILogic> CarUI() const { return _carUI; }

 private:
  Ref<GameObject> _uiLayerTransform;
  Ref<CarUILogic> _carUI;
};

}  // namespace velmarsk
