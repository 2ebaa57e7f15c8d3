/*
 * Pairs each guide window's view type with the logic type that drives it, in one call for the
 * program's start-up to make.
 */
#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/Guide/ChapterOpenPop.h"
#include "Game/UI/Guide/EventPass.h"
#include "Game/UI/Guide/GuideMain.h"
#include "Game/UI/Guide/PlayerLevelUpPop.h"
#include "Game/UI/Guide/SystemOpenPop.h"

namespace velmarsk {

void RegisterGuideViews() {
  RegisterView<GuideMainBase, GuideMain>();
  RegisterView<PlayerLevelUpPopBase, PlayerLevelUpPop>();
  RegisterView<SystemOpenPopBase, SystemOpenPop>();
  RegisterView<ChapterOpenPopBase, ChapterOpenPop>();
  // This one is registered as a bare component and has no logic type paired with it.
  RegisterComponents<EventPass>();
}

}  // namespace velmarsk
