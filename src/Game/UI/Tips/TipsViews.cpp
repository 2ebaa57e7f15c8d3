/*
 * Pairs the views of the buy dialog, the short tip and the two-button dialog with the logic
 * classes that fill and close them.
 */
#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/Tips/CommonBuyItemPop.h"
#include "Game/UI/Tips/CommonTips.h"
#include "Game/UI/Tips/CommonTipsPop.h"

namespace velmarsk {

void RegisterTipsViews() {
  RegisterView<CommonBuyItemPopBase, CommonBuyItemPop>();
  RegisterView<CommonTipsBase, CommonTips>();
  RegisterView<CommonTipsPopBase, CommonTipsPop>();
}

}  // namespace velmarsk
