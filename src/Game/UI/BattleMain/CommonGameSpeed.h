#pragma once

#include "Game/UI/BattleMain/CommonGameSpeedBase.h"

namespace velmarsk {

/// Runs the battle at normal speed or half as fast again. The faster speed costs one rewarded ad, after which the
/// player switches freely for as long as the widget lives; nothing is stored, and leaving puts the time scale back.
class CommonGameSpeed : public LogicOf<CommonGameSpeedBase> {
 public:
  static constexpr int kNormal = 0;
  static constexpr int kFast = 1;

  void OnBase() override;
  void OnDisabled() override;

  /// Opens or closes the drop-down, which offers the speed not in force.
  void OnGameSpeed();
  void OnSpeed(int index);
  void RefreshGameSpeed(int index);
  void ConfirmCallback();
  void CancelCallback();

  int Index() const { return _index; }
  bool IsUnlocked() const { return _isAd; }

 private:
  void OnAdRewarded();

  int _index = 0;
  float _curSpeed = 1;
  bool _isAd = false;
};

}  // namespace velmarsk
