/*
 * Shows an enemy's health as a bar width, full at each appearance and scaled from the width
 * recorded at start.
 */
#include "Game/Fight/HpBar/HpBarEnemyLogic.h"

#include <algorithm>
#include <cmath>

namespace velmarsk {

void HpBarEnemyLogic::OnStart() {
  if (_view->healthBar) {
    _originalScale = _view->healthBar->LocalScale();
    _hasOriginalScale = true;
  }
  UpdateHealthBar(1.0f);
}

void HpBarEnemyLogic::OnEnabled() {
  // Before OnStart the stored scale is still 1; applying it would overwrite the template's width
  // that OnStart has yet to read.
  if (_hasOriginalScale) {
    UpdateHealthBar(1.0f);
  }
}

void HpBarEnemyLogic::UpdateHealthBar(int health, int maxHealth) {
  UpdateHealthBar(static_cast<float>(health) / static_cast<float>(maxHealth));
}

void HpBarEnemyLogic::UpdateHealthBar(float share) {
  share = std::isnan(share) ? 0.0f : std::clamp(share, 0.0f, 1.0f);
  if (_view->healthBar) {
    _view->healthBar->SetLocalScale(Vec3(_originalScale.x * share, _originalScale.y, _originalScale.z));
  }
}

}  // namespace velmarsk
