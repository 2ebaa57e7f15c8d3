/*
 * Pairs each view class of the task UI with the logic class that drives it, from the window down
 * to the chests, task cells, day items and achievement items.
 */
#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/Item/CommonChestBubbleBase.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/RedDotSystem/RedDot.h"
#include "Game/UI/Task/Chest.h"
#include "Game/UI/Task/ItemAchievement.h"
#include "Game/UI/Task/ItemSignDay.h"
#include "Game/UI/Task/TaskAchievement.h"
#include "Game/UI/Task/TaskCell.h"
#include "Game/UI/Task/TaskListDaily.h"
#include "Game/UI/Task/TaskMainPop.h"
#include "Game/UI/Task/TaskSign.h"
#include "Game/UI/Task/TaskTopChestBase.h"

namespace velmarsk {

void RegisterTaskViews() {
  RegisterView<TaskMainPopBase, TaskMainPop>();
  // This logic class only gives the bar an InitAction that does nothing, which the bar's Init
  // calls as its last step. The contents come from the arguments of that Init.
  RegisterView<TaskTopChestBase, TaskTopChest>();
  // The store has a ChestBase of its own.
  RegisterView<ChestBase, Chest>("TaskChestBase");
  RegisterView<TaskListDailyBase, TaskListDaily>();
  RegisterView<TaskCellBase, TaskCell>();
  RegisterView<TaskSignBase, TaskSign>();
  RegisterView<ItemSignDayBase, ItemSignDay>();
  RegisterView<TaskAchievementBase, TaskAchievement>();
  RegisterView<ItemAchievementBase, ItemAchievement>();
}

}  // namespace velmarsk
