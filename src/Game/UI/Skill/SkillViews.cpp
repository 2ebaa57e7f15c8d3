/*
 * Pairs each view class of the skills page, and the red point of the main screen, with the logic
 * class that drives it. A new view here needs its own line in RegisterSkillViews.
 */
#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/Skill/MainUISkillRedPoint.h"
#include "Game/UI/Skill/PlayerSkill.h"
#include "Game/UI/Skill/PlayerSkillItem.h"
#include "Game/UI/Skill/SkillAttText.h"

namespace velmarsk {

void RegisterSkillViews() {
  RegisterView<MainUISkillRedPointBase, MainUISkillRedPoint>();
  RegisterView<PlayerSkillBase, PlayerSkill>();
  RegisterView<PlayerSkillItemBase, PlayerSkillItem>();
  RegisterView<SkillAttTextBase, SkillAttText>();
}

}  // namespace velmarsk
