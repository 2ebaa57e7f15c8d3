/*
 * Fills, loops and moves a single reel. Its owner sizes it with ChangeItemsCountWithChecks, swaps
 * the pictures with SetViewData, then drives it with SetReelSpeed and ends with StopAt. Whether it
 * loops depends on the lengths of the cell and the view, so LateUpdate checks again when the
 * view's length differs from the one last measured.
 */
#include "Game/UI/BattleChest/SlotMachineScrollView.h"

#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Image.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"

namespace velmarsk {
namespace {

/// The icons: sharp|blurred,... under Image/BattleSkill/.
constexpr int kSlotIcons = 510;

}  // namespace

void SlotMachineScrollView::SetViewData(std::vector<AssetPtr<Sprite>> sprites) {
  _viewData = std::move(sprites);
  Refill();
}

void SlotMachineScrollView::FillCell(GameObject& cell, int index) {
  const Ref<Image> icon = cell.GetComponent<Image>();
  if (!_viewData.empty()) {
    icon->sprite = _viewData[static_cast<size_t>(index) % _viewData.size()];
    return;
  }
  // Until SetViewData has supplied pictures, the sharp ones come straight from the config.
  const auto icons = GameTool::ConvertStringTo2DStringList(GameTool::GetDataConfig<std::string>(kSlotIcons));
  if (!icons.empty()) {
    icon->sprite =
        UITools::GetIconSprite("Image/BattleSkill/" + icons[static_cast<size_t>(index) % icons.size()].at(0));
  }
}

void SlotMachineScrollView::ChangeItemsCountWithChecks(int count) {
  // Before the check, which measures the first cell and finds no loop without one.
  SetCount(count);
  ManageLoopingOnItemCountOrLayoutChanges(count);
}

float SlotMachineScrollView::ItemLength() const {
  const int axis = horizontal ? 0 : 1;
  return Content()->ChildCount() > 0 ? Content()->Child(0)->GetRect().Size()[axis] : 0;
}

float SlotMachineScrollView::ViewportLength() const {
  return Viewport()->GetRect().Size()[horizontal ? 0 : 1];
}

// Asks for the cells that fit the view plus two: a view of 350 with a pitch of 100 gives 5.5, so 5
// positions are enough. A pitch of 0 means no loop and avoids the division.
bool SlotMachineScrollView::CanLoop(int count) const {
  const float pitch = ItemLength() + spacing;
  return pitch > 0 && count >= TruncateToInt(ViewportLength() / pitch + 2);
}

void SlotMachineScrollView::LateUpdate() {
  RecyclingList::LateUpdate();
  if (Count() > 0 && ViewportLength() != _checkedViewLength) {
    ManageLoopingOnItemCountOrLayoutChanges(Count());
  }
}

void SlotMachineScrollView::ManageLoopingOnItemCountOrLayoutChanges(int count) {
  _checkedViewLength = ViewportLength();
  const bool loop = CanLoop(count);
  if (loop == looping) {
    return;
  }
  looping = loop;
  // Without a loop the padding centres the first item: a view of 300 and an item of 100 give 100.
  // The count is set again so that the list is laid out with it.
  padding = loop ? spacing : static_cast<float>(TruncateToInt(ViewportLength() * 0.5f - ItemLength() * 0.5f));
  SetCount(count);
}

void SlotMachineScrollView::SetReelSpeed(float speed) {
  Vec2 velocity = Velocity();
  // Content that moves down shows the earlier items from above.
  velocity[horizontal ? 0 : 1] = -speed;
  SetVelocity(velocity);
}

void SlotMachineScrollView::StopAt(int position, float seconds) {
  ScrollTo(position, kInMiddle, seconds);
}

}  // namespace velmarsk
