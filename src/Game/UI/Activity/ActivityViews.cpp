/*
 * Ties the view classes of the activity windows, and of the cells and rows inside them, to the
 * logic classes that drive them.
 */
#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/Activity/ActivityRookieLogin.h"
#include "Game/UI/Activity/ActivitySevenDayFirst.h"
#include "Game/UI/Activity/ItemTask.h"
#include "Game/UI/Activity/NodeChest.h"
#include "Game/UI/Activity/NodeChestManager.h"
#include "Game/UI/Activity/RookieLoginCell.h"
#include "Game/UI/Activity/RookieLoginMainUI.h"
#include "Game/UI/Activity/SevenDayChallenge.h"
#include "Game/UI/Item/CommonChestBubbleBase.h"
#include "Game/UI/Item/ItemPropBase.h"

namespace velmarsk {

// The view class comes first and its LogicOf class second. The pairing matters because a view's
// own calls merely forward: ItemTaskBase::Init, for one, does nothing but call the handler that
// ItemTask sets in OnBase.
void RegisterActivityViews() {
  RegisterView<ActivitySevenDayFirstBase, ActivitySevenDayFirst>();
  RegisterView<ItemTaskBase, ItemTask>();
  RegisterView<NodeChestManagerBase, NodeChestManager>();
  RegisterView<NodeChestBase, NodeChest>();
  RegisterView<SevenDayChallengeBase, SevenDayChallenge>();
  RegisterView<ActivityRookieLoginBase, ActivityRookieLogin>();
  RegisterView<RookieLoginCellBase, RookieLoginCell>();
  RegisterView<RookieLoginMainUIBase, RookieLoginMainUI>();
}

}  // namespace velmarsk
