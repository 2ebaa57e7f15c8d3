/*
 * Ties each item view to the logic class that drives it, one RegisterView call per pair. The view
 * comes first, the logic second.
 */
#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/Item/CommonBar.h"
#include "Game/UI/Item/CommonChestBubble.h"
#include "Game/UI/Item/CommonItemBubble.h"
#include "Game/UI/Item/CommonPackUse.h"
#include "Game/UI/Item/CommonRewardPop.h"
#include "Game/UI/Item/ItemPackUse.h"
#include "Game/UI/Item/ItemProp.h"
#include "Game/UI/Item/ItemPropSimple.h"
#include "Game/UI/Item/NodeActivation.h"
#include "Game/UI/Item/NodePrice.h"
#include "Game/UI/Widgets/ButtonPlus.h"

namespace velmarsk {

void RegisterItemViews() {
  // The views depend on their logic: the fill action of ItemPropBase, for one, is set in
  // ItemProp's OnBase, and without it a cell would keep its id and count but get no icon or frame.
  RegisterView<CommonBarBase, CommonBar>();
  RegisterView<CommonChestBubbleBase, CommonChestBubble>();
  RegisterView<CommonItemBubbleBase, CommonItemBubble>();
  RegisterView<CommonPackUseBase, CommonPackUse>();
  RegisterView<CommonRewardPopBase, CommonRewardPop>();
  RegisterView<ItemPackUseBase, ItemPackUse>();
  RegisterView<ItemPropBase, ItemProp>();
  RegisterView<ItemPropSimpleBase, ItemPropSimple>();
  RegisterView<NodeActivationBase, NodeActivation>();
  RegisterView<NodePriceBase, NodePrice>();
}

}  // namespace velmarsk
