#pragma once

#include "Core/View/ComponentLogic.h"
#include "Game/Fight/HpBar/HpBarEnemyBase.h"

namespace velmarsk {

/// The enemy's model calls it through OnHpChange once the health bar is linked.
class HpBarEnemyLogic : public LogicOf<HpBarEnemyBase> {
 public:
  /// Takes the bar's full width and shows it full.
  void OnStart() override;
  /// A pooled enemy comes back with a full bar.
  void OnEnabled() override;

  /// The share, as a float, clamped to [0, 1].
  void UpdateHealthBar(int health, int maxHealth);
  void UpdateHealthBar(float share);

 private:
  Vec3 _originalScale{1};
  bool _hasOriginalScale = false;
};

}  // namespace velmarsk
