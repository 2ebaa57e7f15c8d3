#pragma once

#include "Game/UI/Skill/MainUISkillRedPointBase.h"

namespace velmarsk {

/// Lights the skills tab while some weapon skill can be raised. It asks whenever it is shown and whenever the skills
/// page has worked its own dots out, so gold won elsewhere in the lobby shows only then.
class MainUISkillRedPoint : public LogicOf<MainUISkillRedPointBase> {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Refresh() const;
};

}  // namespace velmarsk
