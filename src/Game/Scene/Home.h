#pragma once

#include "Game/Scene/HomeBase.h"

namespace velmarsk {

/// Starts the lobby's music and, on the first visit of a run, puts the main screen in place.
class Home : public LogicOf<HomeBase> {
 public:
  void OnStart() override;
};

}  // namespace velmarsk
