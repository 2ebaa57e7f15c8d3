/*
 * Pairs each of four talent views with the logic class that drives it. The scroll view is
 * registered by itself, because it carries its own logic and has no separate logic class.
 */
#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/UI/Image.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/Item/NodePriceBase.h"
#include "Game/UI/Talent/ItemTalent.h"
#include "Game/UI/Talent/MainUITalentRedPoint.h"
#include "Game/UI/Talent/TalentMain.h"
#include "Game/UI/Talent/TalentScrollView.h"
#include "Game/UI/Talent/TalentTips.h"

namespace velmarsk {

void RegisterTalentViews() {
  RegisterView<TalentMainBase, TalentMain>();
  RegisterView<ItemTalentBase, ItemTalent>();
  RegisterView<TalentTipsBase, TalentTips>();
  RegisterView<MainUITalentRedPointBase, MainUITalentRedPoint>();
  RegisterComponents<TalentScrollView>();
}

}  // namespace velmarsk
