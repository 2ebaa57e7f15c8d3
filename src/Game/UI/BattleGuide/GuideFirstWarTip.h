#pragma once

#include "Game/UI/BattleGuide/GuideFirstWarTipBase.h"

namespace velmarsk {

/// In the very first battle of a newly registered player the battle waits, paused, while a hand shows how to steer;
/// the first touch anywhere lets it go and shows the hint about experience. It runs once a player: the per-user
/// "FirstBattle" goes false as it starts.
class GuideFirstWarTip : public LogicOf<GuideFirstWarTipBase> {
 public:
  static constexpr std::string_view kFirstBattle = "FirstBattle";

  void OnEnabled() override;
  void OnDisabled() override;

  void OnCheckFirstGuide();

 private:
  void OnUpdate();

  /// Only a tip that has begun ends with a touch.
  bool _isShowing = false;
};

/// Hides the experience hint once the player has gathered enough for a level-up.
class GuideFirstWarBubble : public LogicOf<GuideFirstWarBubbleBase> {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnExpEnough();
};

}  // namespace velmarsk
