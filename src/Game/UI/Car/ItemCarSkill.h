#pragma once

#include "Game/UI/Car/Data/UserCarSkill.h"
#include "Game/UI/Car/ItemCarSkillBase.h"

namespace velmarsk {

/// Shows a car skill's level and price, with a red dot while the player can pay it. A tap opens the skill's window.
class ItemCarSkill : public LogicOf<ItemCarSkillBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void Init(UserCarSkillPtr skill);
  void RefreshUI() const;
  void RefreshPrice() const;
  void RefreshPoint() const;
  /// The one that the template's RedDot4Prefab makes.
  std::string GetRedDotKey() const;

 private:
  void OnClick();
  void OnSkillChange(const UserCarSkillPtr& skill);
  void OnItemChange(int itemId);

  UserCarSkillPtr _userCarSkill;
};

}  // namespace velmarsk
