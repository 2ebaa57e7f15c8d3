/*
 * Pairs each battle guide view with the logic class that drives it, the base type first; a new
 * guide view needs its own line here.
 */
#include "Core/View/RegisterView.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/UI/Image.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/BattleGuide/BoxGuide.h"
#include "Game/UI/BattleGuide/GuideFirstWarTip.h"

namespace velmarsk {

void RegisterBattleGuideViews() {
  RegisterView<GuideFirstWarTipBase, GuideFirstWarTip>();
  RegisterView<GuideFirstWarBubbleBase, GuideFirstWarBubble>();
  RegisterView<BoxGuideBase, BoxGuide>();
  RegisterView<GuideBoxItemBase, GuideBoxItem>();
}

}  // namespace velmarsk
