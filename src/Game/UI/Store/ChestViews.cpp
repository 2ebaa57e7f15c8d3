/*
 * Registers the logic classes of the chest windows, chest cells and odds rows, pairing each with
 * the view base that it drives.
 */
#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/RedDotSystem/RedDot.h"
#include "Game/UI/Store/Chest.h"
#include "Game/UI/Store/ChestProbabilityPop.h"
#include "Game/UI/Store/MainUIStoreOpenChest.h"
#include "Game/UI/Store/QualityType.h"
#include "Game/UI/Store/StoreChest.h"
#include "Game/UI/Store/StoreChestLevel.h"

namespace velmarsk {

// In a pair the view base comes first and its logic second: ChestProbabilityPop, for one, derives
// from LogicOf its base.
void RegisterChestViews() {
  RegisterView<UI::Store::ChestBase, UI::Store::Chest>();
  RegisterView<UI::Store::StoreChestBase, UI::Store::StoreChest>();
  RegisterView<UI::Store::StoreChestLevelBase, UI::Store::StoreChestLevel>();
  RegisterView<UI::Store::MainUIStoreOpenChestBase, UI::Store::MainUIStoreOpenChest>();
  RegisterView<UI::Store::ItemShowBase, UI::Store::ItemShow>();
  // From here on the types are in velmarsk itself, not in UI::Store.
  RegisterView<ChestProbabilityPopBase, ChestProbabilityPop>();
  RegisterView<QualityTypeBase, QualityType>();
}

}  // namespace velmarsk
