#include "Core/Event/EventCenter.h"
#include "Core/Event/EventId.h"
#include "Engine/Base/Host.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Game/Car/CarManager.h"
#include "Game/Car/Driver/CarModelData.h"
#include "Game/Car/Driver/CarModelLogic.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/UIDataInfo.h"
#include "Game/UI/Car/Data/UserCar.h"
#include "Game/UI/Car/Data/UserCarManager.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

using FightConst::CarDeadType;

/// A run of a shipped car on the first stage, its first frames run: the car stands at the spawn point.
class CarDrivingTest : public GameTest {
 protected:
  void Enter(int carId, bool intro = false) {
    if (!_started) {
      StartFramework();
      UserCarManager::Instance().Load();
      EventCenter::Instance().On<bool>(EventId::PauseCar, {this, [this](bool paused) { pauses.push_back(paused); }});
      _started = true;
    }
    Cars().FightParam = {.CarId = carId, .IsRegisterFight = intro};
    Scene::Instance().Load("Car");
    RunFrames(3);
    ASSERT_NE(Cars().DriverCar(), nullptr);
  }

  static CarManager& Cars() { return CarManager::Instance(); }
  static CarModelLogic& Car() { return *Cars().DriverCar(); }
  static RigidBody& Body() { return *Car().GetTransFrom().GetComponent<RigidBody>(); }
  /// Puts the car that far along x from the spawn point, at rest.
  static void PlaceAt(float distance) {
    Car().GetTransFrom().SetPosition(Cars().GetSpawnPoint() + Vec3(distance, 0, 0));
  }
  /// As the window does when it loses or regains the focus.
  static void SetFocus(bool hasFocus) {
    Host::Instance().hasFocus = hasFocus;
    Scene::Instance().NotifyFocus(hasFocus);
  }
  static bool ResultIsOpen() { return UIManager::Instance().IsOpen(UIDataInfo::CarCleared); }

  std::vector<bool> pauses;

 private:
  bool _started = false;
};

TEST_F(CarDrivingTest, TheDistanceIsTheWholeUnitsFromTheSpawnPointEitherWay) {
  Enter(2);
  Physics::SetFrozen(true);
  for (const auto& [place, distance] : {std::pair{12.7f, 12}, std::pair{-3.2f, 4}, std::pair{0.0f, 0}}) {
    PlaceAt(place);
    EXPECT_EQ(Cars().GetCurDistance(), distance) << place;
  }
}

TEST_F(CarDrivingTest, RunningDryEndsTwoSecondsLaterWhileTheCarCoastsAndTheFirstCauseCounts) {
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Enter(2);
    pauses.clear();
    Body().SetVelocity({20, 0});
    Cars().StartDead(CarDeadType::FuelEmpty);
    Cars().StartDead(CarDeadType::Final);
    EXPECT_EQ(pauses, std::vector<bool>{true});
    const float from = Car().GetTransFrom().Position().x;
    const int reached = Cars().GetCurDistance();
    RunSeconds(1.9f);
    EXPECT_FALSE(Cars().IsGameOver);
    EXPECT_FALSE(ResultIsOpen());
    EXPECT_GT(Car().GetTransFrom().Position().x, from + 10);
    RunSeconds(0.2f);
    EXPECT_TRUE(Cars().IsGameOver);
    EXPECT_EQ(Cars().DeadType, CarDeadType::FuelEmpty);
    EXPECT_TRUE(ResultIsOpen());
    // What the rolling car still picks up after the result came is not paid, since the result does not show it.
    const int haul = Cars().GetCarNumerical();
    Cars().AddCarNumerical(25);
    EXPECT_EQ(Cars().GetCarNumerical(), haul);
    // The distance shown, and stored as the best, is the one after the coast.
    EXPECT_GT(UserCarManager::Instance().FindCar(2)->MaxDistance, reached + 30);
    UIManager::Instance().CloseUI(UIDataInfo::CarCleared);
  }
}

TEST_F(CarDrivingTest, StandingStillEndsAtOnceButOnlyOnceTheCarHasMoved) {
  Enter(2);
  RunSeconds(5);
  EXPECT_FALSE(Cars().IsStartDead);

  Car().Acceleration();
  RunSeconds(2);
  Car().GasBrakeRelease();
  Body().SetVelocity({0, 0});
  Physics::SetFrozen(true);  // Held in place: what counts is the time below the threshold.
  RunSeconds(2.9f);
  EXPECT_FALSE(Cars().IsStartDead);
  RunSeconds(0.2f);
  EXPECT_TRUE(Cars().IsGameOver);
  EXPECT_EQ(Cars().DeadType, CarDeadType::ZeroSpeed);
  EXPECT_TRUE(ResultIsOpen());
}

TEST_F(CarDrivingTest, FuelBurnsOnlyInFullSecondsOfDrivingAndAHitCostsItOncePerCoolDown) {
  Enter(2);
  const CarModelData& data = *Car().CarData();
  const float full = Car().CurrentFuel();
  ASSERT_EQ(full, static_cast<float>(data.MaxFuel));
  RunSeconds(3);
  EXPECT_EQ(Car().CurrentFuel(), full);

  Car().Acceleration();
  RunSeconds(3.3f);
  // The first moments below the threshold are free.
  EXPECT_EQ(Car().CurrentFuel(), full - 3 * data.FuelCost);

  // The car's own view hears the contact; two within the cool-down cost one loss.
  const float before = Car().CurrentFuel();
  Car().View().OnColliderMapItemAction(Collision{*Car().GetTransFrom().GetComponentInChildren<Collider>(),
                                                 *Car().GetTransFrom().GetComponentInChildren<Collider>(),
                                                 {}});
  Car().View().OnColliderMapItemAction(Collision{*Car().GetTransFrom().GetComponentInChildren<Collider>(),
                                                 *Car().GetTransFrom().GetComponentInChildren<Collider>(),
                                                 {}});
  EXPECT_EQ(Car().CurrentFuel(), before - data.DamageFuelLoss);
}

TEST_F(CarDrivingTest, GasDrivesOnlyOnTheGroundBoostAnywhereAndTheTopSpeedIsKept) {
  // Car 2 on the start of the road.
  Enter(2);
  Car().Acceleration();
  RunSeconds(3);
  const float top = Car().CarData()->MaxSpeed;
  EXPECT_TRUE(Car().IsGrounded());
  EXPECT_NEAR(glm::length(Body().Velocity()), top, top * 0.05f);

  // Lifted high, gas adds nothing and the far fall is quicker than gravity's.
  Car().GetTransFrom().SetPosition(Car().GetTransFrom().Position() + Vec3(0, 40, 0));
  for (const Ref<RigidBody> part : Car().GetTransFrom().GetComponentsInChildren<RigidBody>()) {
    part->SetVelocity({0, 0});
  }
  RunFrames(2);
  EXPECT_FALSE(Car().IsGrounded());
  RunSeconds(0.5f);
  EXPECT_NEAR(Body().Velocity().x, 0, 1.5f);  // The motor alone would have given 12 by now.
  EXPECT_LT(Body().Velocity().y, Physics::Gravity().y * 0.5f * 2);

  // With no ground under it at all, the car is in the air and falls as fast.
  Car().GetTransFrom().SetPosition(Cars().GetSpawnPoint() + Vec3(-300, 40, 0));
  for (const Ref<RigidBody> part : Car().GetTransFrom().GetComponentsInChildren<RigidBody>()) {
    part->SetVelocity({0, 0});
  }
  RunSeconds(0.5f);
  EXPECT_FALSE(Car().IsGrounded());
  EXPECT_LT(Body().Velocity().y, Physics::Gravity().y * 0.5f * 2);
}

TEST_F(CarDrivingTest, WithoutTheFocusTheRunStandsStillAndBurnsNothing) {
  Enter(2);
  Car().Acceleration();
  RunSeconds(2);
  const Vec3 at = Car().GetTransFrom().Position();
  const float fuel = Car().CurrentFuel();
  SetFocus(false);
  RunSeconds(3);
  EXPECT_EQ(Car().GetTransFrom().Position(), at);
  EXPECT_EQ(Car().CurrentFuel(), fuel);
  EXPECT_FALSE(Cars().IsStartDead);
  SetFocus(true);
  RunSeconds(1);
  EXPECT_GT(Car().GetTransFrom().Position().x, at.x + 5);
}

TEST_F(CarDrivingTest, TheIntroEndsAtTheFirstTestBeyondItsDistanceWithNoResultAndKeepsTheBest) {
  Enter(1, /*intro=*/true);
  Car().Acceleration();
  RunSeconds(3);
  EXPECT_EQ(Car().CurrentFuel(), Car().GetMaxFuel());
  PlaceAt(1501);
  Physics::SetFrozen(true);
  RunSeconds(1.05f);
  EXPECT_TRUE(Cars().IsGameOver);
  EXPECT_EQ(Cars().DeadType, CarDeadType::ZeroSpeed);
  EXPECT_FALSE(ResultIsOpen());
  EXPECT_EQ(UserCarManager::Instance().FindCar(1)->MaxDistance, 1501);
}

}  // namespace
}  // namespace velmarsk
