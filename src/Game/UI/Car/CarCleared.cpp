/*
 * Reads why the run ended and how far it went from the window's parameters, while the collected
 * amount comes from CarManager. OnShow fills the tips, the distance, the reward cell and the bar;
 * nothing is paid until OnClose. The bar's goal depends on which distance boxes the car's record
 * has as claimed.
 */
#include "Game/UI/Car/CarCleared.h"

#include <fmt/core.h>

#include "Core/Text/TextPlus.h"
#include "Engine/UI/Text.h"
#include "Game/Car/CarManager.h"
#include "Game/Common/UIManager.h"
#include "Game/Fight/FightConst.h"
#include "Game/Scene/GameSceneManager.h"
#include "Game/Tools/GameToolWidgets.h"
#include "Game/UI/Car/Data/UserCar.h"
#include "Game/UI/Car/Data/UserCarManager.h"
#include "Game/UI/Item/CommonBar.h"
#include "Game/UI/Item/CommonBarBase.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

using FightConst::CarDeadType;

/// The bar fills by this much a frame, so a long run takes a moment to count up.
constexpr int kBarStep = 10;
/// What the car collects is paid in this resource.
constexpr std::string_view kGoldReward = "1|";

}  // namespace

void CarCleared::OnBase() {
  _view->OnCloseAction = {this, &CarCleared::OnClose};
}

void CarCleared::OnShow() {
  // The distance must be stored before ShowDistanceBar runs, since the bar reads it from the
  // field.
  ShowTip(static_cast<int>(_view->Para.Get<CarDeadType>(0)));
  _distance = _view->Para.Get<int>(1);
  _view->distanceText->SetText(std::to_string(_distance));
  ShowReward();
  ShowDistanceBar();
}

// Boxes are passed over only while claimed, so states {2, 1, 0} give box 1, reached but not yet
// claimed. With {2, 2, 2} the loop stops at box 2, which keeps the index within the marks.
int CarCleared::TargetDistance(int carId) {
  const std::shared_ptr<UserCar> car = UserCarManager::Instance().FindCar(carId);
  if (!car) {
    return UserCar::GetDistanceMark(0).distance;
  }
  int box = 0;
  while (box < UserCar::RewardCount - 1 && car->DistanceReward[box] == UserCar::kBoxClaimed) {
    ++box;
  }
  return UserCar::GetDistanceMark(box).distance;
}

// The three conditions exclude each other, so at most one tip shows; any other value hides them
// all.
void CarCleared::ShowTip(int deadType) const {
  _view->zeroSpeedTip->SetActive(deadType == static_cast<int>(CarDeadType::ZeroSpeed));
  _view->fuelEmptyTip->SetActive(deadType == static_cast<int>(CarDeadType::FuelEmpty));
  _view->finalTip->SetActive(deadType == static_cast<int>(CarDeadType::Final));
}

void CarCleared::ShowReward() {
  const int collected = CarManager::Instance().GetCarNumerical();
  // With 250 collected the text is "1|250", a single row of resource and amount. Zero gives no row
  // at all, which brings up rewardEmpty.
  _rewardList = collected > 0 ? GameTool::ConvertStringTo2DArray1(fmt::format("{}{}", kGoldReward, collected))
                              : GameTool::IntRows{};
  _itemPosList = GameTool::SetRewardComponent(_view->contentReward, _rewardList, 1);
  _view->rewardEmpty->SetActive(_rewardList.empty());
}

void CarCleared::ShowDistanceBar() const {
  const int target = TargetDistance(CarManager::Instance().FightParam.CarId);
  CommonBarBase& bar = *_view->distanceBar;
  bar.Text->SetText("Reach {0} km", target);
  bar.UILogic<CommonBar>()->Init(target, 0, _distance, kBarStep);
}

// The amount is asked of CarManager again and added to the current gold before the window closes
// and the scene changes.
void CarCleared::OnClose() {
  UserManager& user = UserManager::Instance();
  user.UpdateGoldCoins(user.GoldCoins() + CarManager::Instance().GetCarNumerical());
  UIManager::Instance().CloseUI(UIDataInfo::CarCleared);
  GameSceneManager::Instance().SetState(SceneName::Home);
}

}  // namespace velmarsk
