/*
 * Registers the window manager as a component and pairs two shared views with the logic classes
 * that run them.
 */
#include "Core/View/RegisterView.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/UI/Text.h"
#include "Game/Common/SkeletalSkinMerger.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/Common/UIFrameBG.h"
#include "Game/Common/UIManager.h"

namespace velmarsk {

void RegisterCommonViews() {
  RegisterComponents<UIManager>();
  RegisterView<UIFrameBGBase, UIFrameBG>();
  RegisterView<SkeletalSkinMergerBase, SkeletalSkinMerger>();
}

}  // namespace velmarsk
