#pragma once

#include "Game/UI/Skill/PlayerSkillItemBase.h"

namespace velmarsk {

/// Shows when a battle skill comes with the weapon skill, and takes the lock off once a level-up reaches it. Nothing
/// locks it again: the page makes new rows when it shows another skill.
class PlayerSkillItem : public LogicOf<PlayerSkillItemBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Init(int level) const;
  void OnLevelUp(int level) const;
};

}  // namespace velmarsk
