/*
 * Pairs the patrol window and the quick patrol window with the logic that drives each, in one call
 * for the program's start-up to make.
 */
#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/Hanging/PatrolEarningsPop.h"
#include "Game/UI/Hanging/PatrolQuickEarningsPop.h"
#include "Game/UI/Item/ItemPropBase.h"

namespace velmarsk {

void RegisterHangingViews() {
  RegisterView<UI::Hanging::PatrolEarningsPopBase, UI::Hanging::PatrolEarningsPop>();
  RegisterView<UI::Hanging::PatrolQuickEarningsPopBase, UI::Hanging::PatrolQuickEarningsPop>();
}

}  // namespace velmarsk
