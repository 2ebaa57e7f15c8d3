#pragma once

#include <vector>

#include "Core/View/ComponentLogic.h"
#include "Game/Fight/HpBar/HPBarBase.h"

namespace velmarsk {

/// Follows BloodUpdate while enabled: the bar's width is the share of health left, the text the health rounded up.
class HPBarLogic : public LogicOf<HPBarBase> {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
  /// Takes the bar's full width, then shows the role's health.
  void OnStart() override;

  /// The share is clamped to [0, 1]; the text shows the health even above the maximum.
  void UpdateHealthBar(float health, float maxHealth);
  /// Only the bar.
  void UpdateHealthBar(float share);
  /// [health, maximum].
  void OnUpdateBlood(const std::vector<int>& blood);

 private:
  Vec3 _originalScale{1};
};

}  // namespace velmarsk
