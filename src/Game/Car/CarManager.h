#pragma once

#include <array>
#include <memory>

#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/Registry.h"
#include "Game/Fight/FightConst.h"

namespace velmarsk {

class AbstractCarSystem;
class CarFollowCamera;
class CarMapSystem;
class CarModelData;
class CarModelLogic;
class CarUISystem;
class DriverCarSystem;
class GameObject;

/// What the next car run is, or the current one. Whoever starts a run fills it in before changing the scene.
struct CarFightParam {
  int CarId = 0;
  /// The introductory run of the very first launch.
  bool IsRegisterFight = false;
};

/// Owns one car run at a time: its three systems, the rules that end it, its distance, and what comes after it. Its
/// fields outlive the run; the systems and what they placed belong to it.
///
/// A run ends in one of three ways, the first one found counting: the car stands still (at once), its fuel runs out or
/// it touches the end point (both two seconds later, while the car coasts on).
class CarManager : public Singleton<CarManager> {
 public:
  CarManager();
  ~CarManager() override;

  /// Starts a run; the car scene's loop calls it once the scene has started.
  void Initial();
  /// The HUD, the map, then the car: the car stands at the map's spawn point and tells the HUD about itself.
  void InitNesSystem();
  void InitCameraWithPlayer();
  /// Nothing in a run calls it.
  void StartGame();

  void OnUpdate();
  void OnLateUpdate() {}
  void OnUpdate100ms() {}
  void OnUpdate1000ms() {}

  /// The first cause of a run's end; the later ones change nothing.
  void StartDead(FightConst::CarDeadType type);
  /// Counts the delay of an end that waits.
  void DeadUpdate();
  /// Ends the run: stores the distance as a best, then the end video of the first run or the result window.
  void Dead();

  /// Whole units from the spawn point, in either direction.
  int GetCurDistance() const;
  void SetMaxDistance(int distance) const;
  /// Null without a car.
  CarModelLogic* DriverCar() const;
  Vec3 GetSpawnPoint() const;

  /// Nothing once the run is over.
  void AddCarNumerical(int value);
  int GetCarNumerical() const;

  void SetSpeed(float speed) const;
  void SetFuel(float ratio) const;
  void SetBoostFuel(float ratio) const;
  void DoShowBoosterOverTip() const;
  void DoShowFuelOverTip() const;
  void SetCarLoadCompleteUI(const CarModelData* data) const;
  void StartPlayVideo() const;
  /// Into the first battle, as the end video does.
  void OnButtonPlayClick() const;
  /// From the end video of the first run: its first chapter, at the normal difficulty.
  static void StartFirstBattle();

  /// The car, the zombies and the HUD act only while the window has the focus; meanwhile the bodies stand still.
  bool HasFocus() const { return _hasFocus; }
  void SetFocus(bool hasFocus);
  /// The pause window holds the bodies where they are, as the lost focus does.
  void SetPauseWindowOpen(bool open);
  /// As the car scene is left, however: nothing stays frozen for what comes next.
  void LeaveRun();

  Ref<GameObject> FollowCamera;
  Ref<GameObject> CarUICanvas;
  /// The starters write the next run here.
  CarFightParam FightParam;

  bool IsStartDead = false;
  bool IsGameOver = false;
  FightConst::CarDeadType DeadType = FightConst::CarDeadType::ZeroSpeed;

  CarMapSystem* MapSystem() const { return _carMapSystem.get(); }
  CarUISystem* UISystem() const { return _carUISystem.get(); }
  DriverCarSystem* DriverSystem() const { return _driverCarSystem.get(); }

 private:
  void UpdatePhysicsFreeze() const;
  /// In the order in which they start and tick: the HUD, the map, then the car, which stands on the map's spawn point
  /// and tells the HUD about itself.
  std::array<AbstractCarSystem*, 3> Systems() const;

  Ref<CarFollowCamera> _carFollowCamera;
  std::unique_ptr<DriverCarSystem> _driverCarSystem;
  std::unique_ptr<CarMapSystem> _carMapSystem;
  std::unique_ptr<CarUISystem> _carUISystem;
  float _deadTime = 0;
  bool _hasFocus = true;
  bool _pauseWindowOpen = false;
};

}  // namespace velmarsk
