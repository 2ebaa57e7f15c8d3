#pragma once

#include "Game/UI/BattleMain/BattleMainTouchBase.h"

namespace velmarsk {

/// Tells the battle where on the battlefield a finger went down and where it left: BattleMainTouchChanged with the
/// pressed flag and the world point under the finger.
class BattleMainTouch : public LogicOf<BattleMainTouchBase> {
 public:
  void OnBase() override;

 private:
  void OnPointerDown(const PointerEvent& event);
  void OnPointerUp(const PointerEvent& event);
  static void Report(bool pressed, Vec2 screenPoint);
};

}  // namespace velmarsk
