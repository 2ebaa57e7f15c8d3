#include "Game/UI/Skill/PlayerSkillBase.h"

#include "Engine/UI/Toggle.h"

namespace velmarsk {

void PlayerSkillBase::Init() {
  Id = 1;
  if (!SkillToggles.empty()) {
    SkillToggles.front()->SetOn(true);
  }
  ShowSkillAction();
}

void PlayerSkillBase::OnToggleClick(int id) {
  // A toggle reports going off too, and that shows nothing.
  const bool isOn = id < 1 || id > std::ssize(SkillToggles) || SkillToggles[id - 1]->IsOn();
  if (id != Id && isOn) {
    Id = id;
    ShowSkillAction();
  }
}

}  // namespace velmarsk
