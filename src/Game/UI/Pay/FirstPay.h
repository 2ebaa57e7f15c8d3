#pragma once

#include "Game/UI/Pay/FirstPayBase.h"

namespace velmarsk {

/// Shows where the first-purchase gift stands, from the exchange stage that the server keeps. Each change of the stage
/// redraws it; once the third day is claimed it closes as soon as it shows.
class FirstPay : public LogicOf<FirstPayBase> {
 public:
  /// The scale of the reward cells.
  static constexpr float kCellScale = 0.8f;

  void OnBase() override;
  void OnShow() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Close() override;

  void Init();
};

}  // namespace velmarsk
