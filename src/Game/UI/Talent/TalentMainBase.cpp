/*
 * Lets the logic fill the list, then hides the tips, so each visit starts without an open panel.
 */
#include "Game/UI/Talent/TalentMainBase.h"

#include "Game/UI/Talent/TalentTipsBase.h"

namespace velmarsk {

void TalentMainBase::Init() {
  _init();
  _talentTips->SetActive(false);
}

}  // namespace velmarsk
