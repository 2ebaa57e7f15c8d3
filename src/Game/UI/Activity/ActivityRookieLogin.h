#pragma once

#include <cstdint>

#include "Game/UI/Activity/ActivityRookieLoginBase.h"

namespace velmarsk {

/// Lays out the sign-in's days from the model; a new list from the server lays them out again.
class ActivityRookieLogin : public LogicOf<ActivityRookieLoginBase> {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;
  void Close() override;

  void UpdateTime() const;

 private:
  void Build();

  int64_t _endTime = 0;
};

}  // namespace velmarsk
