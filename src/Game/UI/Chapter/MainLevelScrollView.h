#pragma once

#include <span>

#include "Data/Tables.h"
#include "Engine/UI/RecyclingList.h"

namespace velmarsk {

/// The row of chapter cards. A blank item at either end lets the first and the last chapter reach the middle, so item
/// k is the k-th chapter.
class MainLevelScrollView : public RecyclingList {
 public:
  /// The rows must outlive the list, as those of a table do.
  void SetItems(std::span<const cfg::PlayLevelMain> chapters);
  /// Jumps, and reports it like the end of a snap.
  void ScrollToPage(int index);

  void OnBeginDrag(const PointerEvent& event) override;

  /// A drag or a snap has begun.
  Action OnScrollStart;
  /// With the index of the item in the middle, or -1.
  ActionOf<int> OnScrollEnd;

 protected:
  void FillCell(GameObject& cell, int index) override;
  void WhenSnapStarted() override { OnScrollStart(); }
  void WhenSnapEnded() override { OnScrollEnd(MiddleIndex()); }

 private:
  std::span<const cfg::PlayLevelMain> _chapters;

  TEMPLATE_FIELDS(MainLevelScrollView, RecyclingList, )
};

}  // namespace velmarsk
