/*
 * Ties the leaderboard's component types to the code that runs them, through one registration
 * call.
 */
#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/Rank/CommonItemRank.h"
#include "Game/UI/Rank/ItemRankTask.h"
#include "Game/UI/Rank/PlayerRankScrollView.h"
#include "Game/UI/Rank/PlayerRankTaskPop.h"
#include "Game/UI/Rank/PlayerRankUi.h"
#include "Game/UI/Rank/RankTaskScrollView.h"
#include "Game/UI/Rank/Top3RankItemBase.h"

namespace velmarsk {

void RegisterRankViews() {
  // Each pair couples a component that holds the template's fields with the class that holds its
  // logic.
  RegisterView<PlayerRankUiBase, PlayerRankUi>();
  RegisterView<PlayerRankTaskPopBase, PlayerRankTaskPop>();
  RegisterView<CommonItemRankBase, CommonItemRank>();
  RegisterView<ItemRankTaskBase, ItemRankTask>();
  // These three carry their own behaviour, so they have no second class to pair with.
  RegisterComponents<Top3RankItemBase, PlayerRankScrollView, RankTaskScrollView>();
}

}  // namespace velmarsk
