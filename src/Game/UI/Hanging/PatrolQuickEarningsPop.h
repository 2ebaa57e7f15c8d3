#pragma once

#include "Game/UI/Hanging/HangingDataController.h"
#include "Game/UI/Hanging/PatrolQuickEarningsPopBase.h"

namespace velmarsk::UI::Hanging {

/// Shows what a quick patrol brings and what is left of them, and buys one through HangingDataController. It closes
/// once none is left of either kind.
class PatrolQuickEarningsPop : public LogicOf<PatrolQuickEarningsPopBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Close() override;

  /// A reply's reward, shown and taken as HangingDataController::ShowReward does.
  static void ShowReward(const Json& body) { HangingDataController::ShowReward(body); }

  void Init();
  void ClickPower();
  void ClickAD();
  void ClickClose();
  /// After the model has taken a quick patrol's reply.
  void CallBack();
  void CheckClose();
};

}  // namespace velmarsk::UI::Hanging
