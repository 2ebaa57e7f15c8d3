#pragma once

#include <span>
#include <vector>

#include "Engine/UI/RecyclingList.h"

namespace velmarsk {

class ItemTalentBase;

/// One item of the talent list: a row of the tree.
struct MyTalentItemModel {
  /// The position in the list, which is also the name of the row object that shows it.
  int itemIndex = 0;
  /// The row's main talent.
  int talentId = 0;
};

/// A row object of the list, and the item it shows at the moment.
struct MyTalentItemViewsHolder {
  Ref<GameObject> root;
  Ref<ItemTalentBase> _item;
  /// -1 until it is first bound.
  int itemIndex = -1;
};

/// The talent tree as a list with one item per main row, which only makes row objects for the items in view.
class TalentScrollView : public RecyclingList {
 public:
  /// Lists every main row and jumps to the one below the next to unlock, so that the player sees it with what lies
  /// beyond.
  void InitTalentScroll();
  void SetItems(std::vector<MyTalentItemModel> items);
  void AddItemsAt(int index, std::span<const MyTalentItemModel> items);
  /// The first item of that talent; -1 when there is none.
  int IndexOf(int talentId) const;
  /// The row that shows the item now; empty when it is out of view.
  Ref<ItemTalentBase> ShownItem(int itemIndex) const;

  std::vector<MyTalentItemModel> Data;

 protected:
  void FillCell(GameObject& cell, int index) override;

 private:
  MyTalentItemViewsHolder& CreateViewsHolder(GameObject& cell);
  void UpdateViewsHolder(MyTalentItemViewsHolder& holder) const;

  std::vector<MyTalentItemViewsHolder> _holders;

  TEMPLATE_FIELDS(TalentScrollView, RecyclingList, )
};

}  // namespace velmarsk
