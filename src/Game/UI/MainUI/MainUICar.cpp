/*
 * Runs the garage tab: stepping through the cars, unlocking them by ads, claiming distance rewards
 * and starting a run. The car on show is CurCarId in UserCarManager, which the methods read anew
 * each time. ShowCar sets it, updates arrows and skills at once and starts loading the picture;
 * name, skin, bar and lock follow in PlaceCar when the picture arrives. SwitchState moves between
 * the car view and the skill view and tells the main screen by an event. A car may have no record,
 * so CurCar() has to be tested before use.
 */
#include "Game/UI/MainUI/MainUICar.h"

#include "Core/Event/EventCenter.h"
#include "Core/Load/LoadManager.h"
#include "Core/Plugins/AdManager.h"
#include "Core/Text/TextPlus.h"
#include "Game/Car/CarManager.h"
#include "Game/Common/SkeletalSkinMerger.h"
#include "Game/Const/AdTypeId.h"
#include "Game/Const/ResPath.h"
#include "Game/Scene/GameSceneManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Car/CarUIModelLogic.h"
#include "Game/UI/Car/Data/UserCarManager.h"
#include "Game/UI/Car/ItemCarSkill.h"
#include "Game/UI/Item/CommonBar.h"
#include "Game/UI/Item/CommonChestBubbleBase.h"
#include "Game/UI/MainUI/ButtonReward.h"
#include "Game/UI/MainUI/MainUI.h"
#include "Game/User/RewardTool.h"

namespace velmarsk {
namespace {

constexpr int kIntroCar = 1;
constexpr int kLastBox = UserCar::RewardCount - 1;

int& CurCarId() {
  return UserCarManager::Instance().UserCarPlay.CurCarId;
}

/// Null when the car has no record.
std::shared_ptr<UserCar> CurCar() {
  return UserCarManager::Instance().FindCar(CurCarId());
}

/// The first box that is not claimed, or else the last.
int CurrentBox(const UserCar& car) {
  int box = 0;
  while (box < kLastBox && car.DistanceReward[box] == UserCar::kBoxClaimed) {
    ++box;
  }
  return box;
}

/// How far a car has come on the stretch that ends at its next box.
struct Stretch {
  int goal;
  int length;
  int driven;
};

// With marks at 100 and 300, the first box claimed and 180 driven, the goal is 300, the length 200
// and the driven part 80. Distance beyond the goal counts as a full stretch.
Stretch CurrentStretch(const UserCar& car) {
  const int box = CurrentBox(car);
  const int start = box == 0 ? 0 : UserCar::GetDistanceMark(box - 1).distance;
  const int goal = UserCar::GetDistanceMark(box).distance;
  // Covers a car with all its boxes claimed, and a mark that does not lie beyond the one before.
  // The latter must not reach std::clamp, whose upper bound may not be below its lower one.
  if (car.DistanceReward[box] == UserCar::kBoxClaimed || goal <= start) {
    return {goal, UserCar::GetDistanceMark(kLastBox).distance, 0};
  }
  return {goal, goal - start, std::clamp(car.MaxDistance - start, 0, goal - start)};
}

}  // namespace

int MainUICar::GetMaxAdCount(int carId) {
  switch (carId) {
    case 3:
      return 2;
    case 4:
      return 5;
    case Car4:
      return 10;
    // No ads needed, so such a car is open as soon as it has a record.
    default:
      return 0;
  }
}

void MainUICar::OnBase() {
  // Stepping by one relies on the car ids being consecutive. The range is not checked here:
  // RefreshArrow hides the arrow at either end.
  _view->OnArrowLeftAction += {this, [this] { ShowCar(CurCarId() - 1); }};
  _view->OnArrowRightAction += {this, [this] { ShowCar(CurCarId() + 1); }};
  _view->OnRepairAction += {this, [this] { SwitchState(CarUIState::Skill); }};
  _view->OnBackAction += {this, [this] { SwitchState(CarUIState::Car); }};
  _view->OnPlayAction += {this, &MainUICar::OnPlay};
  _view->OnDistanceRewardAction += {this, &MainUICar::OnDistanceReward};
  _view->OnAdButtonAction += {this, &MainUICar::OnAdButton};
  _view->OnCar4GetItButtonAction += {this, &MainUICar::OnCar4GetItButton};
}

void MainUICar::OnEnabled() {
  EventCenter& events = EventCenter::Instance();
  events.On<UserCarSkillPtr>(EventId::USER_CAR_SKILL_CHANGE, {this, &MainUICar::OnUserCarSkillChange});
  events.On<int>(EventId::MAX_DISTANCE_CHANGE, {this, &MainUICar::RefreshDistanceBar});
  // The handlers above are registered before this return, or the first visit would miss their
  // events. OnStart does the first drawing, once it knows the first and last car.
  if (std::exchange(_isFirstEnter, false)) {
    return;
  }
  // This car's ads are watched in the store, so its count may have changed while the tab was
  // hidden.
  if (CurCarId() == Car4) {
    RefreshLockStatus();
  }
  RefreshDistanceBar(kNoAnimation);
  // OnDisabled announced the end of the repair view but left _state alone, so the view is
  // announced again on return.
  if (_state == CarUIState::Skill) {
    SwitchState(_state);
  }
}

void MainUICar::OnStart() {
  const auto& cars = Tables().TBCar.DataList();
  // The table's first row is passed over, so the table needs at least two. A player still on the
  // intro car is moved to the second row's car, and that choice is saved.
  _firstCarId = cars[1].Id;
  _lastCarId = cars.back().Id;
  if (CurCarId() == kIntroCar) {
    CurCarId() = _firstCarId;
    UserCarManager::Instance().UserCarPlay.Save();
  }
  RefreshUIState();
  ShowCar(CurCarId());
}

void MainUICar::OnDisabled() {
  EventCenter& events = EventCenter::Instance();
  events.Off<UserCarSkillPtr>(EventId::USER_CAR_SKILL_CHANGE, {this, &MainUICar::OnUserCarSkillChange});
  events.Off<int>(EventId::MAX_DISTANCE_CHANGE, {this, &MainUICar::RefreshDistanceBar});
  if (_state == CarUIState::Skill) {
    // The gem counter leads to the store even from here, and without the tab bar there would be no way back.
    events.Emit<bool>(EventId::REPAIR_CAR_UI, false);
  }
}

void MainUICar::ShowCar(int carId) {
  CurCarId() = carId;
  LoadCar();
  RefreshArrow();
  RefreshSkills();
}

// The former car stays on show until the new picture arrives. If loads 4 and 5 are both under way,
// only 5 is placed, whichever comes first.
void MainUICar::LoadCar() {
  // A cached picture arrives at once, and so can overtake one that was asked for earlier.
  const auto onLoaded = [this, load = ++_latestLoad](const AssetPtr<Template>& picture) {
    if (load == _latestLoad) {
      PlaceCar(picture);
    }
  };
  const std::string path = fmt::format("{}{}", ResPath::CarUISkeletal, Tables().TBCar.Get(CurCarId()).Skeletal);
  LoadManager::Instance().LoadAsync<Template>(path, {this, onLoaded}, kCached);
}

void MainUICar::PlaceCar(const AssetPtr<Template>& picture) {
  // Thrown before the children are destroyed, so a failed load leaves the former car standing.
  if (!picture) {
    throw Error("car {} has no picture", CurCarId());
  }
  UITools::DestroyAllChildren(_view->CarContent);
  const Ref<GameObject> car = Instantiate(picture, _view->CarContent);
  // Both must point into the new picture before RefreshCar, which sets the skin and the lock
  // through them.
  _carSkinMerger = UITools::GetComponentLogic<SkeletalSkinMerger>(car);
  _carUIModel = UITools::GetComponentLogic<CarUIModelLogic>(car);
  RefreshCar();
}

void MainUICar::SwitchState(CarUIState state) {
  // Set first, because both refreshes below read it.
  _state = state;
  RefreshUIState();
  RefreshSkills();
  EventCenter::Instance().Emit<bool>(EventId::REPAIR_CAR_UI, state == CarUIState::Skill);
}

void MainUICar::RefreshCar() {
  RefreshCarName();
  RefreshCarSkin();
  RefreshDistanceBar(kNoAnimation);
  RefreshLockStatus();
}

void MainUICar::RefreshCarName() const {
  _view->TextCarName->SetText(Tables().TBCar.Get(CurCarId()).Name);
}

void MainUICar::RefreshCarSkin() const {
  const auto skins = UserCarManager::Instance().GetCarSkinNames(CurCarId(), /*mustNeedGun=*/false);
  if (_carSkinMerger && skins) {
    _carSkinMerger->UseSkinNames(*skins);
  }
}

void MainUICar::RefreshArrow() const {
  _view->ArrowLeftButton->SetActive(CurCarId() != _firstCarId);
  _view->ArrowRightButton->SetActive(CurCarId() != _lastCarId);
}

void MainUICar::RefreshUIState() const {
  _view->GroupButton->SetActive(_state == CarUIState::Car);
  _view->GroupLevelUp->SetActive(_state == CarUIState::Skill);
}

// Fills the list only in the skill view, which is why SwitchState calls this after changing the
// state. A skill the car does not have yet is added to its record on the way.
void MainUICar::RefreshSkills() const {
  const std::shared_ptr<UserCar> car = CurCar();
  if (_state != CarUIState::Skill || !car) {
    return;
  }
  const std::vector<int> ids = GameTool::ConvertStringTo1DArray1(Tables().TBCar.Get(car->CarId).Skill);
  auto& views = _view->ItemCarSkillList;
  const auto cells = UITools::GetOrCreateLogic4Template<ItemCarSkill>(views, views.at(0), static_cast<int>(ids.size()));
  for (size_t i = 0; i < ids.size(); ++i) {
    cells[i]->Init(car->GetOrAddSkill(ids[i]));
  }
}

void MainUICar::RefreshLockStatus() const {
  const std::shared_ptr<UserCar> car = CurCar();
  const int need = GetMaxAdCount(CurCarId());
  // A car without a record counts as locked. Car 4 with 3 of its 5 ads stays locked and shows
  // "(3/5)", while a car that needs 0 passes at once.
  const bool isLocked = !car || car->CurAdCount < need;
  // Empty until the first picture has loaded; PlaceCar then calls this again through RefreshCar.
  if (_carUIModel) {
    _carUIModel->SetLock(isLocked);
  }
  if (!car) {
    return;
  }
  _view->ButtonPlay->SetActive(!isLocked);
  _view->ButtonRepair->SetActive(!isLocked);
  _view->ButtonAd->SetActive(isLocked && car->CarId != Car4);
  _view->Car4GetItButton->SetActive(isLocked && car->CarId == Car4);
  _view->AdCountText->SetText(fmt::format("({}/{})", car->CurAdCount, need));
}

void MainUICar::RefreshDistanceBar(int fromBarValue) {
  constexpr int kStepPerFrame = 10;
  const std::shared_ptr<UserCar> car = CurCar();
  // A car without a record is drawn from a newly made one, which is not stored.
  const Stretch stretch = CurrentStretch(car ? *car : UserCar(CurCarId()));
  // Without animation the bar starts where it ends, so there is nothing left to fill.
  const int from = fromBarValue == kNoAnimation ? stretch.driven : fromBarValue;
  _view->BarDistance->Text->SetText("Reach {0} km", stretch.goal);
  _view->BarDistance->UILogic<CommonBar>()->Init(stretch.length, from, stretch.driven, kStepPerFrame);
  RefreshDistanceRewardBox();
}

void MainUICar::RefreshDistanceRewardBox() const {
  const std::shared_ptr<UserCar> car = CurCar();
  const int state = car ? car->DistanceReward[CurrentBox(*car)] : UserCar::kBoxLocked;
  _view->DistanceRewardBox->UILogic<ButtonReward>()->SwitchState(static_cast<RewardBoxState>(state));
}

void MainUICar::OnPlay() {
  CarManager::Instance().FightParam = {.CarId = CurCarId(), .IsRegisterFight = false};
  GameSceneManager::Instance().SetState(SceneName::Car);
}

void MainUICar::OnAdButton() {
  if (!CurCar()) {
    return;
  }
  // The player may have stepped to another car, or the tab may be gone, when the ad ends. The ad
  // is therefore counted for the id taken at the click, and the tab is refreshed only if it still
  // exists.
  const auto countAd = [carId = CurCarId(), tab = Ref<MainUICar>(this)] {
    if (const std::shared_ptr<UserCar> car = UserCarManager::Instance().FindCar(carId)) {
      car->AddCarAdCount();
    }
    if (tab) {
      tab->RefreshLockStatus();
    }
  };
  // Bound forever and not to the tab, so that the ad counts even after the tab is gone.
  AdManager::Instance().ShowRewardedAd(AdTypeId::GetCar, {kForever, countAd});
}

void MainUICar::OnCar4GetItButton() {
  EventCenter::Instance().Emit<int>(EventId::MAIN_UI_TOGGLE, MainTab::Store);
}

void MainUICar::OnDistanceReward() {
  const std::shared_ptr<UserCar> car = CurCar();
  if (!car) {
    return;
  }
  // Taken once, because CurrentBox moves on to the next box as soon as this one is marked claimed.
  const int box = CurrentBox(*car);
  const int rewardId = UserCar::GetDistanceMark(box).rewardId;
  if (car->DistanceReward[box] == UserCar::kBoxReached) {
    RewardTool::Reward(rewardId, kShowReward);
    car->DistanceReward[box] = UserCar::kBoxClaimed;
    UserCar::Save();
    // The bar now stands for the next stretch and fills from its beginning.
    RefreshDistanceBar(0);
  } else {
    _view->ChestRewardShow->ShowAbove(_view->DistanceRewardBox->Position(), rewardId);
  }
}

void MainUICar::OnUserCarSkillChange(const UserCarSkillPtr& skill) {
  // The event comes for any car's skill. Only reaching level 1 in a skill with a part type redraws
  // the skin; later levels leave it as it is.
  if (skill->CarId == CurCarId() && skill->Level() == 1 && skill->Row().PartType != 0) {
    RefreshCarSkin();
  }
}

}  // namespace velmarsk
