/*
 * Pairs the views of the chapter list and of the chapter reward track with the logic classes that
 * drive them.
 */
#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/Chapter/ItemMainLevelChest.h"
#include "Game/UI/Chapter/ItemMainLevelSelect.h"
#include "Game/UI/Chapter/MainLevelReward.h"
#include "Game/UI/Chapter/MainLevelRewardCell.h"
#include "Game/UI/Chapter/MainLevelScrollView.h"
#include "Game/UI/Chapter/MainLevelSelect.h"

namespace velmarsk {

void RegisterChapterViews() {
  RegisterView<MainLevelSelectBase, MainLevelSelect>();
  RegisterView<ItemMainLevelSelectBase, ItemMainLevelSelect>();
  // The scroll view is registered as a component alone, with no logic class beside it.
  RegisterComponents<MainLevelScrollView>();
  RegisterView<MainLevelRewardBase, MainLevelReward>();
  RegisterView<ItemMainLevelChestBase, ItemMainLevelChest>();
  RegisterView<MainLevelRewardCellBase, MainLevelRewardCell>();
}

}  // namespace velmarsk
