#pragma once

#include <memory>

#include "Game/UI/BattleChest/SlotMachineBase.h"

namespace velmarsk {

/// Feeds the slot machine its icons, weights, timings and speeds from the tuning constants, and doubles a payout for
/// a rewarded ad. The doubled gold belongs to the battle: it is paid if the window has closed meanwhile, and not at all
/// once the battle is over.
class SlotMachine : public LogicOf<SlotMachineBase> {
 public:
  void OnStart() override;
  /// Does nothing: a tap beside the machine must not close it.
  void Close() override {}

  void InitData();
  void OnButtonDoubleAdClick();

 private:
  /// Shared with the ad's reward, which may come after the window has gone.
  std::shared_ptr<bool> _adPaid = std::make_shared<bool>(false);
};

}  // namespace velmarsk
