#pragma once

#include <string>

#include "Engine/Base/Color.h"
#include "Engine/Tween/Tween.h"
#include "Game/UI/BattleMain/FightTipBase.h"

namespace velmarsk {

/// One floating number over the battlefield: styled by the kind of hit, it rises and grows, fades half away and goes
/// back to its pool.
class FightTips : public LogicOf<FightTipBase> {
 public:
  /// Seconds of each step of the rise and the fade.
  static constexpr float DTime = 0.3f;
  /// How far a number rises, in units of the canvas that holds the numbers.
  static constexpr float kRise = 10;

  void OnBase() override;
  void OnEnabled() override;

  void ShowDmgTip(int number);
  void ShowCureTip(int number);
  void ShowCriticalTip(int number);
  void ShowDeBuffTip(int number);

  void PlayAni();

  /// The pool that the number goes back to.
  std::string ObjName;

 private:
  void Style(int number, Color color, bool background, float scaleUp);
  void InitializeAniSequence();
  void AniComplete();
  void Recycle();

  bool _isInit = false;
  Vec3 _initLocalScale{1};
  const Color _cureColor = {59 / 255.0f, 237 / 255.0f, 40 / 255.0f, 1};
  const Color _criticalColor = {237 / 255.0f, 40 / 255.0f, 40 / 255.0f, 1};
  const Color _deBuffColor = {109 / 255.0f, 33 / 255.0f, 193 / 255.0f, 1};
  Vec3 _scaleUp{1.5f};
  Tween _aniSequence;
};

}  // namespace velmarsk
