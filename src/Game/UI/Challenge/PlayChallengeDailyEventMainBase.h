#pragma once

#include "Game/Common/BaseUI.h"

namespace velmarsk {

/// The lobby's window of challenges. Its panels are views of their own.
class PlayChallengeDailyEventMainBase : public BaseUI {
 public:
  TEMPLATE_FIELDS(PlayChallengeDailyEventMainBase, BaseUI, )
};

}  // namespace velmarsk
