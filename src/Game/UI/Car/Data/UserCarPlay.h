#pragma once

#include "Core/Json/Json.h"

namespace cfg {
struct Car;
}

namespace velmarsk {

/// Which car the player has chosen.
struct UserCarPlay {
  /// The stored record, or a new one. A choice without a row falls back to the first choice.
  static UserCarPlay Load();
  void Save() const;

  /// Null when there is no such row.
  const cfg::Car* GetTbCar() const;

  // Stored, but read by nothing.
  int MaxPassLevel = 0;
  int CurLevel = 1;
  /// Car 1 only drives the first run.
  int CurCarId = 2;

  RECORD_FIELDS(UserCarPlay, MaxPassLevel, CurLevel, CurCarId)
};

}  // namespace velmarsk
