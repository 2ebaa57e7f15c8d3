/*
 * Fills reward lists with item cells, shows costs, keeps elements on the screen and tests what
 * lies under the pointer. Both reward overloads share one path: rows of id and amount are matched
 * to the parent's children by position, so the parent itself serves as the pool of cells. One
 * overload then attaches a click action, the other lays the parent out and reports where the cells
 * ended up.
 */
#include "Game/Tools/GameToolWidgets.h"

#include "Core/Load/LoadManager.h"
#include "Engine/Base/Host.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerRouter.h"
#include "Engine/UI/Text.h"
#include "Game/Const/ResPath.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/Widgets/ButtonPlus.h"

namespace velmarsk {
namespace {

// An index equal to the child count appends a new cell, which then sits at that index. Indices
// must therefore rise from 0 without gaps.
Ref<ItemPropBase> CellAt(Ref<GameObject> parent, int index) {
  if (index == parent->ChildCount()) {
    Instantiate(LoadManager::Instance().Load<Template>(ResPath::ITEM_PROP, kCached), parent);
  }
  const Ref<ItemPropBase> cell = parent->Child(index)->GetComponent<ItemPropBase>();
  return cell ? cell : throw Error("{} is no item cell", parent->Child(index)->Path());
}

std::vector<Ref<ItemPropBase>> FillCells(Ref<GameObject> parent, const GameTool::IntRows& rows, float scale) {
  std::vector<Ref<ItemPropBase>> cells;
  for (const std::vector<int>& row : rows) {
    if (row.size() < 2) {
      throw Error("an entry of the reward under {} has no amount", parent->Path());
    }
    const Ref<ItemPropBase> cell = CellAt(parent, static_cast<int>(cells.size()));
    // An earlier call with fewer rows may have hidden this cell.
    cell->SetActive(true);
    cell->OnUpdateView(row[0], row[1]);
    cell->SetLocalScale({scale, scale, 1});
    cell->ButtonPlus->LocalScale = cell->LocalScale();
    cells.push_back(cell);
  }
  // With 3 rows and 5 children, those at 3 and 4 are hidden, ready for a longer list.
  for (auto surplus = static_cast<int>(cells.size()); surplus < parent->ChildCount(); ++surplus) {
    parent->Child(surplus)->SetActive(false);
  }
  return cells;
}

}  // namespace

void GameTool::SetRewardComponent(Ref<GameObject> parent, int rewardId, float localScale, const Action& clickAction) {
  const IntRows rows = ConvertStringTo2DArray1(Tables().TbReward[rewardId].Content);
  for (const Ref<ItemPropBase> cell : FillCells(parent, rows, localScale)) {
    if (clickAction) {
      cell->SetClickEvent(clickAction);
    }
  }
}

std::vector<Vec2> GameTool::SetRewardComponent(Ref<GameObject> parent, const IntRows& list, float localScale) {
  const std::vector<Ref<ItemPropBase>> cells = FillCells(parent, list, localScale);
  // The positions are read only after this, since new cells have to be laid out first.
  LayoutDriver::Rebuild(*parent);
  std::vector<Vec2> positions;
  positions.reserve(cells.size());
  for (const Ref<ItemPropBase> cell : cells) {
    positions.emplace_back(cell->Position());
  }
  return positions;
}

void GameTool::SetIconAndTextByCost(Ref<Image> img, Ref<Text> text, std::string_view costStr) {
  constexpr int kLastResourceId = 100;
  const std::vector<std::string> parts = ConvertStringTo1DArray1WithString(costStr);
  if (parts.size() < 2) {
    throw Error("the cost '{}' has no amount", costStr);
  }
  const int id = ParseInt(parts[0]);
  // Id 100 is still looked up in TbRes, 101 in TbItem.
  UITools::SetIconSprite(img, id <= kLastResourceId ? Tables().TbRes[id].Icon : Tables().TbItem[id].Icon);
  text->SetText("x" + parts[1]);
}

Vec2 GameTool::SetUIInScreen(Ref<GameObject> rectTransform, bool isChange) {
  LayoutDriver::Rebuild(*rectTransform);
  const Vec2 position = rectTransform->Position();
  const Rect extent = rectTransform->GetRect().Local();
  Vec2 shift;
  for (const Axis axis : {kHorizontal, kVertical}) {
    // On an axis of length 1000, position 950 with a far extent of 100 overshoots by 50 and gives
    // -50; position 30 with a near extent of -50 gives 20. The far edge decides when both stick
    // out.
    const float overshoot = position[axis] + extent.max[axis] - kScreenSize[axis];
    shift[axis] = overshoot > 0 ? -overshoot : std::max(0.0f, -(position[axis] + extent.min[axis]));
  }
  if (isChange) {
    rectTransform->SetPosition(position + shift);
  }
  return shift;
}

bool GameTool::IsPointerOverTargetUIObject(Ref<GameObject> target) {
  return target && std::ranges::count(PointerRouter::HitAll(Input::PointerPosition()), target) > 0;
}

}  // namespace velmarsk
