/*
 * Loads and stores the chosen car for each user, replacing a choice that the car table does not
 * know.
 */
#include "Game/UI/Car/Data/UserCarPlay.h"

#include "Core/Storage/LocalStorage.h"
#include "Engine/Base/Log.h"
#include "Game/Table/TableManager.h"

namespace velmarsk {

UserCarPlay UserCarPlay::Load() {
  UserCarPlay play = LocalStorage::GetOr(LocalStorageId::USER_CAR_PLAY, kPerUser, UserCarPlay());
  if (!play.GetTbCar()) {
    Log::Warning("the chosen car {} has no row", play.CurCarId);
    // A fresh record supplies the default, car 2; the other fields keep their stored values, and
    // nothing is written back here.
    play.CurCarId = UserCarPlay().CurCarId;
  }
  return play;
}

void UserCarPlay::Save() const {
  LocalStorage::SetStorage(LocalStorageId::USER_CAR_PLAY, *this, kPerUser);
}

const cfg::Car* UserCarPlay::GetTbCar() const {
  return Tables().TBCar.GetOrDefault(CurCarId);
}

}  // namespace velmarsk
