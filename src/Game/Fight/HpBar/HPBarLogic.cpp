/*
 * Shows the role's health as a bar width and a number, first from the main role at start and then
 * from the BloodUpdate events heard while enabled. Both ways end in the same scaling, which starts
 * from the width recorded in OnStart and not from the bar's current one, so that repeated updates
 * do not compound.
 */
#include "Game/Fight/HpBar/HPBarLogic.h"

#include <algorithm>
#include <cmath>

#include "Core/Event/EventCenter.h"
#include "Engine/UI/Text.h"
#include "Game/Fight/Attributes/ICharacterAttr.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/FightManager.h"

namespace velmarsk {

void HPBarLogic::OnEnabled() {
  EventCenter::Instance().On<std::vector<int>>(EventId::BloodUpdate, {this, &HPBarLogic::OnUpdateBlood});
}

void HPBarLogic::OnDisabled() {
  EventCenter::Instance().Off<std::vector<int>>(EventId::BloodUpdate, {this, &HPBarLogic::OnUpdateBlood});
}

void HPBarLogic::OnStart() {
  if (_view->healthBar) {
    _originalScale = _view->healthBar->LocalScale();
  }
  // Without a main role the bar stays as the template has it until an event brings values.
  if (const std::shared_ptr<IRole> role = FightManager::Instance().GetMainRole()) {
    const ICharacterAttr& attr = *role->GetCharacterAttr();
    UpdateHealthBar(static_cast<float>(attr.NowHp), static_cast<float>(attr.GetBaseMaxHp()));
  }
}

void HPBarLogic::UpdateHealthBar(float health, float maxHealth) {
  UpdateHealthBar(health / maxHealth);
  if (_view->healthText) {
    // Rounded up, so that a remainder of health does not read as none: 0.4 shows 1.
    _view->healthText->SetText(std::to_string(static_cast<long long>(std::ceil(health))));
  }
}

void HPBarLogic::UpdateHealthBar(float share) {
  // A maximum of 0 gives no number to draw: show the bar empty rather than at a width of NaN.
  share = std::isnan(share) ? 0.0f : std::clamp(share, 0.0f, 1.0f);
  if (_view->healthBar) {
    _view->healthBar->SetLocalScale(Vec3(_originalScale.x * share, _originalScale.y, _originalScale.z));
  }
}

void HPBarLogic::OnUpdateBlood(const std::vector<int>& blood) {
  // A shorter list changes nothing, and the bar keeps its last state.
  if (blood.size() >= 2) {
    UpdateHealthBar(static_cast<float>(blood[0]), static_cast<float>(blood[1]));
  }
}

}  // namespace velmarsk
