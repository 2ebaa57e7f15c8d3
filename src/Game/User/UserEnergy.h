#pragma once

#include <optional>

#include "Engine/Base/Lifetime.h"

namespace velmarsk {

class UserManager;

/// The part of UserManager that keeps the energy and refills it: by a timer that runs for exactly as long as the energy
/// is below the cap, and on loading for the time away.
class UserEnergy : public Tracked {
 public:
  explicit UserEnergy(UserManager& user) : _user(user) {}

  /// Does nothing when it is loaded already.
  void Load();
  /// Stops the refill, and lets the next Load read another account.
  void Unload();

  int Value() const { return _value; }
  void Set(int value);

 private:
  void RefillForTimeAway();
  void StartTimer();
  void StopTimer();
  void AddPoint();

  UserManager& _user;
  int _value = 0;
  std::optional<int> _timerTag;
  bool _isLoaded = false;
};

}  // namespace velmarsk
