#pragma once

#include "Game/UI/Challenge/PlayChallengeDailyEventMainBase.h"

namespace velmarsk {

/// Opened from the main screen and the battle tab, without arguments.
class PlayChallengeDailyEventMain : public LogicOf<PlayChallengeDailyEventMainBase> {
 public:
  void Close() override;
};

}  // namespace velmarsk
