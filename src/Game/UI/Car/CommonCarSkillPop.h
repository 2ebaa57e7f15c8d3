#pragma once

#include "Game/UI/Car/CommonCarSkillPopBase.h"
#include "Game/UI/Car/Data/UserCarSkill.h"

namespace velmarsk {

/// Raises the skill that is the window's parameter, a UserCarSkillPtr, for car parts.
class CommonCarSkillPop : public LogicOf<CommonCarSkillPopBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnShow() override { Init(_view->Para.Get<UserCarSkillPtr>(0)); }
  void Close() override { OnClose(); }

  void Init(UserCarSkillPtr skill);

 private:
  void RefreshUI() const;
  void RefreshPrice() const;

  void OnLevelUp();
  void OnClose();
  void OnItemChange(int itemId);

  UserCarSkillPtr _userCarSkill;
};

}  // namespace velmarsk
