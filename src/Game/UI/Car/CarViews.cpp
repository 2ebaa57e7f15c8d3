/*
 * Ties the car screens' views to the logic classes that drive them. The view headers only
 * forward-declare types such as Image, Skeleton and TextPlus, so their definitions are included
 * here.
 */
#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/Car/CarCleared.h"
#include "Game/UI/Car/CarPausePop.h"
#include "Game/UI/Car/CarUIModelLogic.h"
#include "Game/UI/Car/CommonCarSkillPop.h"
#include "Game/UI/Car/ItemCarSkill.h"
#include "Game/UI/Car/ItemCarSkillPoint.h"
#include "Game/UI/Item/CommonBar.h"
#include "Game/UI/Item/CommonChestBubbleBase.h"
#include "Game/UI/MainUI/ButtonRewardBase.h"
#include "Game/UI/MainUI/MainUICar.h"

namespace velmarsk {

// The view comes first and its logic second: CarClearedBase holds the fields, CarCleared the
// behaviour.
void RegisterCarViews() {
  RegisterView<CarClearedBase, CarCleared>();
  RegisterView<CarPausePopBase, CarPausePop>();
  RegisterView<CarUIModelBase, CarUIModelLogic>();
  RegisterView<CommonCarSkillPopBase, CommonCarSkillPop>();
  RegisterView<ItemCarSkillBase, ItemCarSkill>();
  RegisterView<ItemCarSkillPointBase, ItemCarSkillPoint>();
  RegisterView<MainUICarBase, MainUICar>();
}

}  // namespace velmarsk
