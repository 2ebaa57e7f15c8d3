#pragma once

#include "Game/UI/Car/CarPausePopBase.h"

namespace velmarsk {

/// Holds the car run while it is open. Closing it resumes the run; going home abandons it, so nothing is paid and no
/// best distance is stored.
class CarPausePop : public LogicOf<CarPausePopBase> {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnShow() override;
  /// The back key resumes, as the close button does.
  void Close() override { OnClose(); }

 private:
  void OnClose();
  void OnHome();
};

}  // namespace velmarsk
