#include "Game/User/UserEnergy.h"

#include "Core/Storage/LocalStorage.h"
#include "Core/Timer/TimerManager.h"
#include "Game/Table/TableManager.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

/// Far beyond what play can reach, and far enough from the ends of an int for any sum.
constexpr int kMostStored = 1'000'000;

const cfg::Energy& Rules() {
  const cfg::Energy& row = Tables().TbEnergy.DataList().front();
  return row.RestoreSec > 0 ? row : throw Error("TbEnergy {}: RestoreSec is not above 0", row.Id);
}

/// The time away is counted from here.
void StoreRefillTime() {
  LocalStorage::SetStorage(LocalStorageId::ADD_ONE_ENERGY, TimerManager::TimeNow(), kPerUser);
}

}  // namespace

void UserEnergy::Load() {
  if (std::exchange(_isLoaded, true)) {
    return;
  }
  _user.MaxEnergy = Rules().MaxPoint;
  _value = LocalStorage::GetClamped(LocalStorageId::ENERGY, kPerUser, _user.MaxEnergy, -kMostStored, kMostStored);
  if (_value < _user.MaxEnergy) {
    StartTimer();
    RefillForTimeAway();
  }
}

void UserEnergy::Unload() {
  StopTimer();
  _isLoaded = false;
}

void UserEnergy::RefillForTimeAway() {
  const auto lastPoint = LocalStorage::GetOr<int64_t>(LocalStorageId::ADD_ONE_ENERGY, kPerUser, 0);
  const int64_t points = lastPoint > 0 ? (TimerManager::TimeNow() - lastPoint) / Rules().RestoreSec : 0;
  if (points > 0) {  // It is negative when the clock has been set back.
    StoreRefillTime();
    Set(static_cast<int>(std::min<int64_t>(_value + points, _user.MaxEnergy)));
  }
}

void UserEnergy::Set(int value) {
  if (value == _value) {
    return;
  }
  if (value == _value + 1) {
    StoreRefillTime();
  }
  if (value >= _user.MaxEnergy) {
    StopTimer();
  } else if (!_timerTag) {
    StartTimer();
    StoreRefillTime();
  }
  _value = value;
  LocalStorage::SetStorage(LocalStorageId::ENERGY, value, kPerUser);
  _user.OnEnergyChange.CallGuarded("energy", value);
}

void UserEnergy::StartTimer() {
  const auto seconds = static_cast<float>(Rules().RestoreSec);
  _timerTag = TimerManager::Register(seconds, {this, &UserEnergy::AddPoint}, TimerManager::kEndless);
}

void UserEnergy::StopTimer() {
  if (const std::optional<int> tag = std::exchange(_timerTag, std::nullopt)) {
    TimerManager::ClearTimer(*tag);
  }
}

void UserEnergy::AddPoint() {
  if (_value < _user.MaxEnergy) {  // A timer that is cleared in the frame in which it is due still fires.
    Set(_value + 1);
  }
}

}  // namespace velmarsk
