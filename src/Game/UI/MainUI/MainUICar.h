#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/UI/Car/Data/UserCarSkill.h"
#include "Game/UI/MainUI/MainUICarBase.h"

namespace velmarsk {

class CarUIModelLogic;
class SkeletalSkinMerger;
class Template;

enum class CarUIState { Car = 0, Skill = 1 };

/// The garage. It shows one car at a time, the one of UserCarPlay::CurCarId, with its lock, its distance rewards and
/// its skills, and starts a run with it. Stepping through the cars does not store the choice.
class MainUICar : public LogicOf<MainUICarBase> {
 public:
  /// The car whose ads are watched in the store's offer rather than here.
  static constexpr int Car4 = 5;

  /// How many ads unlock the car.
  static int GetMaxAdCount(int carId);

  void OnBase() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;

 private:
  static constexpr int kNoAnimation = -1;

  void ShowCar(int carId);
  void LoadCar();
  void PlaceCar(const AssetPtr<Template>& picture);
  void SwitchState(CarUIState state);

  void RefreshCar();
  void RefreshCarName() const;
  void RefreshCarSkin() const;
  void RefreshArrow() const;
  void RefreshUIState() const;
  void RefreshSkills() const;
  void RefreshLockStatus() const;
  /// The bar fills from `fromBarValue`, unless that is kNoAnimation.
  void RefreshDistanceBar(int fromBarValue);
  void RefreshDistanceRewardBox() const;

  void OnPlay();
  void OnAdButton();
  void OnCar4GetItButton();
  void OnDistanceReward();
  void OnUserCarSkillChange(const UserCarSkillPtr& skill);

  CarUIState _state = CarUIState::Car;
  /// Of the picture, so empty until the first has loaded.
  Ref<SkeletalSkinMerger> _carSkinMerger;
  Ref<CarUIModelLogic> _carUIModel;
  int _firstCarId = 0;
  int _lastCarId = 0;
  int _latestLoad = 0;
  bool _isFirstEnter = true;
};

}  // namespace velmarsk
