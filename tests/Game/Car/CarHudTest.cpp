/*
 * Checks the HUD, the result window and the pause window of a car run. One fixture spawns the HUD
 * alone and drives its logic directly; the other swaps a row of the constants table and loads the
 * Car scene, so that windows open over a live run. Tests call the managers and the windows' own
 * handlers, let frames or seconds pass and then read what is shown. A run has to be entered before
 * its HUD or car is used, as both come with the scene.
 */
#include <sstream>

#include "Core/Event/EventCenter.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Base/Files.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Car/CarManager.h"
#include "Game/Car/Driver/CarModelData.h"
#include "Game/Car/Driver/CarModelLogic.h"
#include "Game/Car/UI/CarUILogic.h"
#include "Game/Car/UI/CarUISystem.h"
#include "Game/Common/UIManager.h"
#include "Game/Fight/FightConst.h"
#include "Game/UI/Car/CarCleared.h"
#include "Game/UI/Car/CarPausePop.h"
#include "Game/UI/Car/Data/UserCar.h"
#include "Game/UI/Car/Data/UserCarManager.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/User/UserManager.h"
#include "Support/GameTest.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

using FightConst::CarDeadType;

constexpr int kCar = 2;

/// The shipped constants, with the distance marks at 100, 300 and 600.
std::string WithMarks(const std::string& table) {
  std::istringstream lines(table);
  std::string result;
  for (std::string line; std::getline(lines, line);) {
    // The tab in the prefix keeps a longer id that begins with 1106 from matching. Each mark is
    // paired with a second number after the bar, and every other row passes through unchanged.
    result += line.starts_with("1106\t") ? "1106\tcar distance boxes\t100|3001,300|3002,600|3003" : line;
    // getline strips the line end, so it is put back, on the last row too even if the table had
    // none there.
    result += '\n';
  }
  return result;
}

/// A run of car 2 on the shipped content, with distance boxes at 100, 300 and 600.
class CarRunTest : public GameTest {
 protected:
  CarRunTest() {
    // The changed table is in place before the framework starts, so nothing started there can read
    // the shipped marks first.
    AddTable("tbdataconfig", WithMarks(ReadFile(TESTS_FOLDER "/../content/tables/tbdataconfig.tsv")));
    StartFramework();
    UserCarManager::Instance().Load();
  }

  void EnterRun() {
    Manager().FightParam = {.CarId = kCar, .IsRegisterFight = false};
    Scene::Instance().Load("Car");
    RunFrames(3);
  }

  static CarManager& Manager() { return CarManager::Instance(); }
  static UserCar& Record() { return *UserCarManager::Instance().FindCar(kCar); }
  // Looked up anew on every call, so a test that loads another scene does not hold on to the HUD
  // of the old one.
  static CarUIBase& Hud() { return Manager().UISystem()->CarUI()->View(); }
  static bool IsVisible(std::string_view path) { return !Screen::VisibleAt(path).empty(); }
  static std::string TextAt(std::string_view path) { return Screen::TextOf(*Screen::Single(path)); }

  // The arguments are the window's own: CarCleared takes the cause of the end and then the
  // distance. The frames let the window come up before a test looks at it.
  void Open(const UIDataInfo& window, Arguments para) {
    UIManager::Instance().OpenUI(window, std::move(para));
    RunFrames(4);
  }
};

/// The HUD on its own, with no run around it.
class CarHudTest : public GameTest {
 protected:
  CarHudTest() {
    StartFramework();
    hud = Spawn(R"(<Use template="Prefab/UI/CarUI/CarUINode"/>)");
    RunFrames();
  }

  CarUIBase& View() const { return *hud->GetComponent<CarUIBase>(); }
  CarUILogic& Logic() const { return *View().UILogic<CarUILogic>(); }

  Ref<GameObject> hud;
};

TEST_F(CarHudTest, TheNeedlesStartAtRestAndFullAndTurnWithTheirValues) {
  const CarUIBase& view = View();
  // Speed rests at the x end of its range, while both fuel gauges start at the y end, which is
  // full. Their empty end is x.
  EXPECT_FLOAT_EQ(view.speedArrow->Rotation(), view.speedAngleRange.x);
  EXPECT_FLOAT_EQ(view.fuelArrow->Rotation(), view.fuelAngleRange.y);
  EXPECT_FLOAT_EQ(view.boostFuelArrow->Rotation(), view.boostFuelAngleRange.y);

  // The speed needle turns from x down towards y, so the span is x minus y. A speed of 60 is
  // 60/120 of the dial and turns it by half the span; 240 turns it by two spans, which shows that
  // the angle is not clamped.
  const float speedSpan = view.speedAngleRange.x - view.speedAngleRange.y;
  struct Case {
    float speed;
    float turned;
  };
  // 120 units a second is the whole dial; faster runs on past its end.
  for (const Case c : {Case{60, speedSpan / 2}, Case{120, speedSpan}, Case{240, 2 * speedSpan}}) {
    Logic().SetSpeed(c.speed);
    EXPECT_FLOAT_EQ(view.speedAngleRange.x - view.speedArrow->Rotation(), c.turned) << c.speed;
  }
  Logic().SetFuel(0.25f);
  EXPECT_FLOAT_EQ(view.fuelAngleRange.x - view.fuelArrow->Rotation(), view.MaxFuelAngleRange / 4);
  Logic().SetBoostFuel(0);
  EXPECT_FLOAT_EQ(view.boostFuelArrow->Rotation(), view.boostFuelAngleRange.x);
}

TEST_F(CarHudTest, OnlyACarWithBoostFuelHasTheBoostButton) {
  // Fresh data has no boost fuel, so the button must hide.
  CarModelData data;
  Logic().SetCarLoadCompleteUI(&data);
  EXPECT_FALSE(View().boosterButton->IsActiveSelf());
  data.MaxBoostFuel = 30;
  Logic().SetCarLoadCompleteUI(&data);
  EXPECT_TRUE(View().boosterButton->IsActiveSelf());
  // Null data leaves the button as the call before set it, here shown.
  Logic().SetCarLoadCompleteUI(nullptr);
  EXPECT_TRUE(View().boosterButton->IsActiveSelf());
}

TEST_F(CarHudTest, WithoutACarTheControlsAndThePauseDoNothing) {
  CarUIBase& view = View();
  // Going through member pointers puts every handler under the same condition, a HUD with no car
  // behind it. A handler that used the car unchecked would fail here.
  for (void (CarUIBase::*press)() :
       {&CarUIBase::OnGasClick, &CarUIBase::OnReleaseGasBrake, &CarUIBase::OnRotateUpClick,
        &CarUIBase::OnRotateDownClick, &CarUIBase::OnReleaseRotateClick, &CarUIBase::OnBoostingDown,
        &CarUIBase::OnBoostingRelease, &CarUIBase::OnPauseClick}) {
    (view.*press)();
  }
  // A window might open only some frames after the click, so the check waits.
  RunFrames(3);
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::CarPausePop));
  EXPECT_FALSE(Physics::IsFrozen());

  // Nor do the gauges of a run whose HUD did not load.
  const CarUISystem bare(CarManager::Instance(), nullptr);
  // These calls have no result to compare; the test passes if they return with no HUD to write to.
  bare.SetSpeed(50);
  bare.SetFuel(0.5f);
  bare.UpdateCarNumerical(3);
}

TEST_F(CarHudTest, TheBoosterTipFadesOutAndTheFuelTipStays) {
  EXPECT_FALSE(View().boosterOverTip->Object().IsActiveSelf());
  EXPECT_FALSE(View().fuelOverTip->Object().IsActiveSelf());
  Logic().DoShowBoosterOverTip();
  Logic().DoShowFuelOverTip();
  // Both tips start together, so one wait covers the two: by then the booster tip has faded to
  // nothing while the fuel tip is still active and opaque.
  RunSeconds(3.1f);
  EXPECT_TRUE(View().fuelOverTip->Object().IsActiveSelf());
  EXPECT_FLOAT_EQ(View().boosterOverTip->GetColor().a, 0);
  EXPECT_FLOAT_EQ(View().fuelOverTip->GetColor().a, 1);
}

TEST_F(CarRunTest, TheResultShowsWhyAndHowFarAndPaysWhatWasCollectedOnItsWayHome) {
  EnterRun();
  // With the box at 100 claimed, the next target is 300.
  Record().DistanceReward = {UserCar::kBoxClaimed, UserCar::kBoxLocked, UserCar::kBoxLocked};
  Manager().AddCarNumerical(75);
  // A known balance makes the payment plain: 1000 and the 75 collected give 1075 after closing.
  UserManager::Instance().UpdateGoldCoins(1000);
  Open(UIDataInfo::CarCleared, {CarDeadType::FuelEmpty, 250});

  EXPECT_TRUE(IsVisible("CarCleared/Panel/Tips/fuelEmptyTip"));
  EXPECT_FALSE(IsVisible("zeroSpeedTip") || IsVisible("finalTip"));
  EXPECT_EQ(TextAt("CarCleared/Panel/Distance/Value/distanceText"), "250");
  const std::vector<Ref<GameObject>> cells = Screen::VisibleAt("contentReward/ItemProp");
  ASSERT_EQ(cells.size(), 1);
  EXPECT_EQ(cells[0]->GetComponent<ItemPropBase>()->Count(), 75);
  EXPECT_FALSE(IsVisible("CarCleared/Panel/Rewards/rewardEmpty"));
  // The bar aims at the first box not yet claimed and counts up to the run's distance.
  EXPECT_EQ(TextAt("distanceBar/Caption"), "Reach 300 km");
  // The fill is animated, so it is read only after it has had time to settle, at 250/300 or about
  // 0.83.
  RunFrames(40);
  EXPECT_FLOAT_EQ(Screen::Single("distanceBar/Fill")->GetComponent<Image>()->fillAmount, 250.0f / 300);

  // The dark background leaves the window where it is.
  Screen::Single("CarCleared")->GetComponent<BaseUI>()->OnBgBlackClick();
  RunFrames();
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::CarCleared));

  // Closing is what pays the haul and loads Home, so the balance is checked only after this.
  Screen::Single("CarCleared")->GetComponent<CarClearedBase>()->OnClose();
  RunFrames(3);
  EXPECT_EQ(UserManager::Instance().GoldCoins(), 1075);
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::CarCleared));
  EXPECT_EQ(Scene::Instance().Name(), "Home");
}

TEST_F(CarRunTest, EachEndShowsItsOwnTipAndTheBarAimsAtTheNextUnclaimedMark) {
  EnterRun();
  struct Case {
    CarDeadType type;
    std::array<int, UserCar::RewardCount> boxes;
    const char* tip;
    const char* caption;
  };
  // A box at 2 counts as claimed, while 0 and 1 both still hold the bar at their mark. So {1, 0,
  // 0} aims at 100 and {2, 2, 1} at 600. With all three claimed the bar stays on the last mark.
  const Case cases[] = {
      {CarDeadType::ZeroSpeed, {0, 0, 0}, "zeroSpeedTip", "Reach 100 km"},
      {CarDeadType::FuelEmpty, {1, 0, 0}, "fuelEmptyTip", "Reach 100 km"},
      {CarDeadType::Final, {2, 2, 1}, "finalTip", "Reach 600 km"},
      {CarDeadType::Final, {2, 2, 2}, "finalTip", "Reach 600 km"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tip);
    Record().DistanceReward = c.boxes;
    Open(UIDataInfo::CarCleared, {c.type, 40});
    for (const char* tip : {"zeroSpeedTip", "fuelEmptyTip", "finalTip"}) {
      // All three tips are tested in each case, so a tip left on beside the right one fails too.
      EXPECT_EQ(IsVisible(tip), std::string_view(tip) == c.tip) << tip;
    }
    EXPECT_EQ(TextAt("distanceBar/Caption"), c.caption);
    // Closed before the next case, so that each one opens the window with its own arguments.
    UIManager::Instance().CloseUI(UIDataInfo::CarCleared);
    RunFrames(2);
  }
  // With the records gone there are no box states to go by.
  UserCarManager::Instance().UserCars.clear();
  EXPECT_EQ(CarCleared::TargetDistance(kCar), 100) << "a car without a record aims at the first mark";
}

TEST_F(CarRunTest, ARunWithNothingCollectedShowsNoCellAndPaysNothing) {
  EnterRun();
  UserManager::Instance().UpdateGoldCoins(1000);
  Open(UIDataInfo::CarCleared, {CarDeadType::ZeroSpeed, 12});
  EXPECT_TRUE(Screen::VisibleAt("contentReward/ItemProp").empty());
  // The empty note takes the place of the cell, the reverse of a run with a haul.
  EXPECT_TRUE(IsVisible("CarCleared/Panel/Rewards/rewardEmpty"));
  Screen::Single("CarCleared")->GetComponent<CarClearedBase>()->OnClose();
  RunFrames(3);
  EXPECT_EQ(UserManager::Instance().GoldCoins(), 1000);
}

TEST_F(CarRunTest, ThePauseHoldsTheCarAndClosingItResumesTheRun) {
  EnterRun();
  Hud().OnGasClick();
  // The car has to be rolling first, or standing still under the pause would prove nothing.
  RunSeconds(1);
  Hud().OnPauseClick();
  RunFrames(4);
  ASSERT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::CarPausePop));
  EXPECT_EQ(TextAt("CarPausePop/Panel/Distance/Value/distanceText"), std::to_string(Manager().GetCurDistance()));
  // The position is taken with the window already open, so the frames spent opening it do not
  // count as movement.
  const Vec2 held = Manager().DriverCar()->GetTransFrom().Position();
  RunSeconds(2);
  EXPECT_THAT(Manager().DriverCar()->GetTransFrom().Position(), IsAt(held.x, held.y));
  EXPECT_TRUE(Manager().DriverCar()->IsPauseCar());

  Screen::Single("CarPausePop")->GetComponent<BaseUI>()->OnBgBlackClick();
  RunFrames();
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::CarPausePop)) << "the background does not close it";

  Screen::Single("CarPausePop")->GetComponent<CarPausePopBase>()->OnClose();
  RunSeconds(1);
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::CarPausePop));
  EXPECT_FALSE(Manager().DriverCar()->IsPauseCar());
  // Gas is not pressed again after the pause, yet the car must get more than a unit further within
  // the second.
  EXPECT_GT(Manager().DriverCar()->GetTransFrom().Position().x, held.x + 1);
}

TEST_F(CarRunTest, GoingHomeFromThePauseAbandonsTheRunAndStoresNothing) {
  EnterRun();
  Hud().OnGasClick();
  RunSeconds(2);
  // Without a distance above zero, the unset record at the end would hold for a run that never
  // moved.
  ASSERT_GT(Manager().GetCurDistance(), 0);
  Hud().OnPauseClick();
  RunFrames(4);
  Screen::Single("CarPausePop")->GetComponent<CarPausePopBase>()->OnHome();
  RunFrames(3);
  EXPECT_EQ(Scene::Instance().Name(), "Home");
  // The pause froze the physics, and leaving through it must not carry that into the next scene.
  EXPECT_FALSE(Physics::IsFrozen());
  EXPECT_EQ(Record().MaxDistance, 0);
  EXPECT_EQ(Record().DistanceReward[0], UserCar::kBoxLocked);
}

TEST_F(CarRunTest, ThePauseButtonIsIgnoredOnceTheRunIsEnding) {
  EnterRun();
  Manager().StartDead(CarDeadType::FuelEmpty);
  Hud().OnPauseClick();
  RunFrames(4);
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::CarPausePop));
  EXPECT_FALSE(Physics::IsFrozen());
  // Longer than the two seconds between StartDead and the result, which shows that the ignored
  // click did not hold up the end.
  RunSeconds(2.5f);
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::CarCleared));
}

TEST_F(CarRunTest, TheFirstRunEndsInItsClosingSceneAndThenInTheFirstBattle) {
  // Set by hand because EnterRun always clears IsRegisterFight, the flag that leads to the closing
  // scene in place of the result window.
  Manager().FightParam = {.CarId = 1, .IsRegisterFight = true};
  Scene::Instance().Load("Car");
  RunFrames(3);
  Manager().StartDead(CarDeadType::Final);
  // Just past the two-second delay, so the video has started while the black bars are still almost
  // clear. Three seconds later both are opaque.
  RunSeconds(2.1f);
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::CarCleared));
  ASSERT_TRUE(Hud().videoPlayer->IsPlaying());
  EXPECT_TRUE(Hud().videoPlayer->Object().IsActiveSelf());
  EXPECT_LT(Hud().topBlackImg->GetColor().a, 0.1f);
  RunSeconds(3);
  for (const Ref<Image>& bar : {Hud().topBlackImg, Hud().bottomBlackImg}) {
    EXPECT_FLOAT_EQ(bar->GetColor().a, 1);
  }
  EXPECT_EQ(Scene::Instance().Name(), "Car");
  // About 12.1 seconds have passed since StartDead, of which some ten belong to the closing scene,
  // so Car is still loaded. Two more seconds go past its end and Fight follows.
  RunSeconds(7);
  EXPECT_EQ(Scene::Instance().Name(), "Car") << "the scene runs for about eleven seconds";
  RunSeconds(2);
  EXPECT_EQ(Scene::Instance().Name(), "Fight");
}

}  // namespace
}  // namespace velmarsk
