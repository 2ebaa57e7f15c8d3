#pragma once

#include "Game/UI/Hanging/HangingDataController.h"
#include "Game/UI/Hanging/PatrolEarningsPopBase.h"

namespace velmarsk::UI::Hanging {

/// Fills the patrol window from HangingDataController and the chapter's rates, counts the patrol up and the cool-down
/// down once a second, and sends the claim.
class PatrolEarningsPop : public LogicOf<PatrolEarningsPopBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Close() override;

  /// A reply's reward, shown and taken as HangingDataController::ShowReward does.
  static void ShowReward(const Json& body) { HangingDataController::ShowReward(body); }

  void Init();
  void InitBasicData();
  /// Day from 9:00 to 18:59 on the device's clock, night otherwise.
  void SwitchBg();
  /// Hides the quick patrol when none is left of either kind.
  void CheckQuickRapid();
  void OnUpdate1000ms();
  void Receive();
  /// After the model has taken a claim's reply.
  void GetCallBack();
  void FastPatrol();
};

}  // namespace velmarsk::UI::Hanging
