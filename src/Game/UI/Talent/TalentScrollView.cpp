/*
 * Turns the main rows of the talent table into list items and binds them to the row objects that
 * the recycling list hands out. Data holds the items, and _holders remembers which row object last
 * showed which item. The list calls FillCell for a cell, which finds or creates its holder and
 * passes the item's talent on to the row. IndexOf and ShownItem lead back from a talent to its
 * item and from an item to its visible row.
 */
#include "Game/UI/Talent/TalentScrollView.h"

#include <algorithm>

#include "Data/Rows/Player.h"
#include "Game/Table/TableManager.h"
#include "Game/UI/Talent/ItemTalentBase.h"
#include "Game/UI/Talent/TalentController.h"

namespace velmarsk {

void TalentScrollView::InitTalentScroll() {
  const TalentController& talents = TalentController::Instance();
  const auto talentList = Tables().TbPlayerTalent.DataList();
  std::vector<MyTalentItemModel> items;
  items.reserve(std::max(talents.MaxType1Row, 0));
  // The list position serves as the table position, so the table must begin with the main talents
  // in row order: item 0 is row 1.
  for (int index = 0; index < talents.MaxType1Row; ++index) {
    items.push_back({.itemIndex = index, .talentId = talentList[index].Id});
  }
  // The items go in first because the scroll target is limited by Count(). With CurType1Row at 5
  // the list starts at item 3, which is row 4; rows 1 and 2 both give item 0.
  SetItems(std::move(items));
  // The current row is kFinished once all are unlocked, which takes the list to its end.
  ScrollTo(std::min(std::max(talents.CurType1Row - 2, 0), Count() - 1));
}

void TalentScrollView::SetItems(std::vector<MyTalentItemModel> items) {
  Data = std::move(items);
  SetCount(static_cast<int>(Data.size()));
}

// An index outside the list is clamped: 9 in a list of 4 appends, and a negative one inserts at
// the front. The new items must not lie in Data itself, since the insertion moves its elements.
void TalentScrollView::AddItemsAt(int index, std::span<const MyTalentItemModel> items) {
  const auto at = Data.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(Data));
  Data.insert(at, items.begin(), items.end());
  // Everything behind the insertion has shifted, and the numbers that the new items brought along
  // are not relied on.
  for (int position = 0; position < std::ssize(Data); ++position) {
    Data[position].itemIndex = position;
  }
  SetCount(static_cast<int>(Data.size()));
}

int TalentScrollView::IndexOf(int talentId) const {
  const auto found = std::ranges::find(Data, talentId, &MyTalentItemModel::talentId);
  return found == Data.end() ? -1 : static_cast<int>(found - Data.begin());
}

Ref<ItemTalentBase> TalentScrollView::ShownItem(int itemIndex) const {
  for (const MyTalentItemViewsHolder& holder : _holders) {
    // A holder keeps its last index after its row goes out of view, so the index alone does not
    // prove that the row still shows the item.
    if (holder.itemIndex == itemIndex && holder.root && holder.root->IsActiveSelf()) {
      return holder._item;
    }
  }
  return {};
}

void TalentScrollView::FillCell(GameObject& cell, int index) {
  const auto held = std::ranges::find(_holders, Ref<GameObject>(cell), &MyTalentItemViewsHolder::root);
  MyTalentItemViewsHolder& holder = held == _holders.end() ? CreateViewsHolder(cell) : *held;
  holder.itemIndex = index;
  UpdateViewsHolder(holder);
}

// The reference holds only until the next holder is added, as the vector may then move its
// elements.
MyTalentItemViewsHolder& TalentScrollView::CreateViewsHolder(GameObject& cell) {
  const Ref<ItemTalentBase> item = cell.GetComponent<ItemTalentBase>();
  if (!item) {
    throw Error("{} is no talent row", cell.Path());
  }
  return _holders.emplace_back(MyTalentItemViewsHolder{.root = cell, ._item = item});
}

void TalentScrollView::UpdateViewsHolder(MyTalentItemViewsHolder& holder) const {
  const MyTalentItemModel& model = Data.at(holder.itemIndex);
  const std::string name = std::to_string(model.itemIndex);
  // A row out of view keeps its name, and paths to a row must find the one that shows.
  for (const MyTalentItemViewsHolder& other : _holders) {
    if (other.root != holder.root && other.root && other.root->Name() == name) {
      other.root->SetName("Spare");
    }
  }
  holder.root->SetName(name);
  holder._item->Init(model.talentId);
}

}  // namespace velmarsk
