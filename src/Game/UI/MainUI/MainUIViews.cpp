/*
 * Pairs three view bases of the main UI with their logic classes through RegisterView; the
 * pairings are made only when RegisterMainUIViews is called.
 */
#include "Core/View/RegisterView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/Item/CommonChestBubbleBase.h"
#include "Game/UI/MainUI/ButtonReward.h"
#include "Game/UI/MainUI/MainUI.h"
#include "Game/UI/MainUI/MainUIBattle.h"

namespace velmarsk {

void RegisterMainUIViews() {
  RegisterView<MainUIBase, MainUI>();
  RegisterView<MainUIBattleBase, MainUIBattle>();
  RegisterView<ButtonRewardBase, ButtonReward>();
}

}  // namespace velmarsk
